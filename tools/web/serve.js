// Serves the web build's folder on this machine's loopback address, as a plain web host would:
// the right content types, gzip for browsers that take it, and revalidation (ETag) so that the
// offline copy's first fetch is answered from the browser's cache. No cookies, no logging of
// visitors. `node tools/web/serve.js DIR [PORT]` (8700 by default; 0 picks a free port).
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png', '.css': 'text/css; charset=utf-8', '.txt': 'text/plain; charset=utf-8',
  '.ico': 'image/x-icon',
};
// Already compressed: gzip would gain nothing.
const kStored = new Set(['.png', '.ogg']);

function startServer(root, port = 8700, host = '127.0.0.1') {
  root = path.resolve(root);
  const zipped = new Map();  // path -> {etag, body}
  const server = http.createServer((req, res) => {
    let rel;
    try {
      rel = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    } catch (e) {
      res.writeHead(400).end();
      return;
    }
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.join(root, path.normalize(rel));
    if (!file.startsWith(root + path.sep) || (req.method !== 'GET' && req.method !== 'HEAD')) {
      res.writeHead(404).end();
      return;
    }
    fs.stat(file, (err, st) => {
      if (err || !st.isFile()) {
        res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
        return;
      }
      const ext = path.extname(file);
      const etag = `"${st.size.toString(16)}-${Math.floor(st.mtimeMs).toString(16)}"`;
      const headers = {
        'Content-Type': kTypes[ext] || 'application/octet-stream',
        'Cache-Control': 'no-cache', ETag: etag, Vary: 'Accept-Encoding',
        'X-Content-Type-Options': 'nosniff',
      };
      if (req.headers['if-none-match'] === etag) {
        res.writeHead(304, headers).end();
        return;
      }
      const gzip = !kStored.has(ext) && /\bgzip\b/.test(req.headers['accept-encoding'] || '');
      if (!gzip) {
        headers['Content-Length'] = st.size;
        res.writeHead(200, headers);
        if (req.method === 'HEAD') res.end();
        else fs.createReadStream(file).pipe(res);
        return;
      }
      const send = (body) => {
        headers['Content-Encoding'] = 'gzip';
        headers['Content-Length'] = body.length;
        res.writeHead(200, headers);
        res.end(req.method === 'HEAD' ? undefined : body);
      };
      const cached = zipped.get(file);
      if (cached && cached.etag === etag) {
        send(cached.body);
        return;
      }
      fs.readFile(file, (readErr, raw) => {
        if (readErr) {
          res.writeHead(500).end();
          return;
        }
        zlib.gzip(raw, { level: 9 }, (zipErr, body) => {
          if (zipErr) {
            res.writeHead(500).end();
            return;
          }
          zipped.set(file, { etag, body });
          send(body);
        });
      });
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

module.exports = { startServer };

if (require.main === module) {
  const [dir, port = '8700'] = process.argv.slice(2);
  if (!dir || !fs.existsSync(dir)) {
    console.error('usage: node tools/web/serve.js DIR [PORT]');
    process.exit(2);
  }
  startServer(dir, Number(port)).then((server) => {
    const { port: p } = server.address();
    console.log(`web: serving ${path.resolve(dir)} at http://localhost:${p}/ (Ctrl+C stops)`);
  }, (err) => {
    console.error(`web: cannot serve on port ${port}: ${err.message}`);
    process.exit(1);
  });
}
