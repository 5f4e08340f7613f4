// Splits the web build's sounds in two, so that the page shows its first frame before the
// sounds have arrived (browsers let no sound play before the first touch anyway):
// - STUBS_DIR/<path>.ogg: the head of each Ogg Vorbis file, its first page (the format) and the
//   header of its last page (the length), preloaded with the game, so clip lengths, and with
//   them every voice line's timing, are known from the first frame;
// - PACK: every whole file, one after another, fetched by the page after the first frame and
//   written over the heads (packaging/web/page.js); the sound device opens only once they are in.
// PACK is a 4-byte little-endian length, that many bytes of JSON ([{path, size}], in order, the
// paths relative to SOUNDS_DIR: "BGM/正常BGM.ogg"), then the files' bytes. `node tools/web/sound-pack.js SOUNDS_DIR STUBS_DIR PACK`
'use strict';
const fs = require('fs');
const path = require('path');

function listOgg(dir, base = dir) {
  const out = [];
  for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) out.push(...listOgg(full, base));
    else if (entry.isFile() && entry.name.endsWith('.ogg')) out.push(path.relative(base, full).split(path.sep).join('/'));
  }
  return out.sort();
}

// The length of the Ogg page starting at `at`.
function pageLength(bytes, at) {
  if (bytes.toString('latin1', at, at + 4) !== 'OggS') throw new Error('not an Ogg page');
  const segments = bytes[at + 26];
  let body = 0;
  for (let i = 0; i < segments; i++) body += bytes[at + 27 + i];
  return 27 + segments + body;
}

function head(bytes) {
  const first = pageLength(bytes, 0);
  const serial = bytes.readUInt32LE(14);
  let last = -1;
  for (let at = bytes.length - 27; at >= first; at--) {
    if (bytes[at] === 0x4f && bytes.toString('latin1', at, at + 4) === 'OggS' && bytes.readUInt32LE(at + 14) === serial &&
        bytes.readBigUInt64LE(at + 6) !== 0xffffffffffffffffn) {
      last = at;
      break;
    }
  }
  if (last < 0) throw new Error('no last page');
  const lastHeader = bytes.subarray(last, last + 27 + bytes[last + 26]);
  return Buffer.concat([bytes.subarray(0, first), lastHeader]);
}

function main() {
  const [soundsDir, stubsDir, pack] = process.argv.slice(2);
  if (!soundsDir || !stubsDir || !pack) {
    console.error('usage: node tools/web/sound-pack.js SOUNDS_DIR STUBS_DIR PACK');
    process.exit(2);
  }
  const files = listOgg(soundsDir);
  fs.rmSync(stubsDir, { recursive: true, force: true });
  const index = [];
  const bodies = [];
  for (const rel of files) {
    const bytes = fs.readFileSync(path.join(soundsDir, rel));
    const stub = path.join(stubsDir, rel);
    fs.mkdirSync(path.dirname(stub), { recursive: true });
    fs.writeFileSync(stub, head(bytes));
    index.push({ path: rel, size: bytes.length });
    bodies.push(bytes);
  }
  const json = Buffer.from(JSON.stringify(index), 'utf8');
  const length = Buffer.alloc(4);
  length.writeUInt32LE(json.length, 0);
  fs.writeFileSync(`${pack}.partial`, Buffer.concat([length, json, ...bodies]));
  fs.renameSync(`${pack}.partial`, pack);
}

main();
