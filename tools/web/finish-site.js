// Finishes the web build's folder after the game is linked into it:
// - the home-screen icons the manifest names, drawn by the asset generator (192 and 512 pixels,
//   plain and maskable) and deflated (the generator writes them uncompressed);
// - the offline copy's list: every file of the folder and a version named after a hash of all
//   their contents, written into sw.js, so any change to any file makes a new version.
// `node tools/web/finish-site.js SITE_DIR ASSETGEN`
'use strict';
const crypto = require('crypto');
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const kIcons = [
  { file: 'icon-192.png', size: 192, maskable: false },
  { file: 'icon-512.png', size: 512, maskable: false },
  { file: 'icon-maskable-192.png', size: 192, maskable: true },
  { file: 'icon-maskable-512.png', size: 512, maskable: true },
];

function crc32(buffer) {
  let crc = 0xffffffff;
  for (const byte of buffer) {
    crc ^= byte;
    for (let k = 0; k < 8; k++) crc = crc & 1 ? 0xedb88320 ^ (crc >>> 1) : crc >>> 1;
  }
  return (crc ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}

// The same picture with its image data deflated at the highest level.
function deflatePng(png) {
  const chunks = [];
  const idat = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    const data = png.subarray(at + 8, at + 8 + length);
    if (type === 'IDAT') idat.push(data);
    else chunks.push({ type, data });
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const parts = [png.subarray(0, 8)];
  for (const { type, data } of chunks) {
    if (type === 'IEND') parts.push(chunk('IDAT', zlib.deflateSync(raw, { level: 9 })));
    parts.push(chunk(type, data));
  }
  return Buffer.concat(parts);
}

function listFiles(dir, base = dir) {
  const out = [];
  for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) out.push(...listFiles(full, base));
    else if (entry.isFile()) out.push(path.relative(base, full).split(path.sep).join('/'));
  }
  return out.sort();
}

function main() {
  const [site, assetgen] = process.argv.slice(2);
  if (!site || !assetgen) {
    console.error('usage: node tools/web/finish-site.js SITE_DIR ASSETGEN');
    process.exit(2);
  }
  fs.mkdirSync(path.join(site, 'icons'), { recursive: true });
  for (const icon of kIcons) {
    const file = path.join(site, 'icons', icon.file);
    const args = ['--icon', file, '--size', String(icon.size)];
    if (icon.maskable) args.push('--maskable');
    execFileSync(assetgen, args, { stdio: 'inherit' });
    fs.writeFileSync(file, deflatePng(fs.readFileSync(file)));
  }
  const worker = path.join(site, 'sw.js');
  const template = fs.readFileSync(worker, 'utf8');
  const files = listFiles(site).filter((f) => f !== 'sw.js' && !f.endsWith('.map'));
  const hash = crypto.createHash('sha256');
  for (const f of files) {
    hash.update(`${f}\0`);
    hash.update(fs.readFileSync(path.join(site, f)));
  }
  const version = hash.digest('hex').slice(0, 16);
  const urls = files.map((f) => (f === 'index.html' ? './' : f));
  const lines = template.split('\n').filter((l) => !l.startsWith('/* files */'));
  const at = lines.findIndex((l) => l.startsWith("'use strict';")) + 1;
  lines.splice(at, 0, `/* files */ const kVersion = '${version}';`,
    `/* files */ const kFiles = ${JSON.stringify(urls)};`);
  fs.writeFileSync(worker, lines.join('\n'));
  let bytes = 0;
  for (const f of files) bytes += fs.statSync(path.join(site, f)).size;
  console.log(`web: offline copy ${version}: ${files.length} files, ${bytes} bytes`);
}

main();
