// The web build in Debian's headless chromium, driven through the DevTools protocol with real
// touch events, on a fresh browser profile, in the order a family would meet it:
// the agreement and a whole order played by the bot; the save read out of the browser's
// database and decrypted here, apart from the game's code; a reload that keeps the progress; a
// reload with the network off (the offline copy); a second tab that finds the game open and
// changes nothing; a finger that taps a walker in and opens the menu; sound after the first
// touch. Every request of the whole run must go to the page's own origin, and no cookie is set.
// `node tests/web/run.js [SITE_DIR]` (build/web/site by default); the last line is
// `web: N passed, N failed`.
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const { Browser, evaluate, waitUntil } = require('../../tools/web/cdp');
const { startServer } = require('../../tools/web/serve');
const instrument = require('../../tools/web/instrument');

const kRoot = path.resolve(__dirname, '../..');
const kSite = path.resolve(process.argv[2] || path.join(kRoot, 'build/web/site'));
const kDish = '鱿鱼寿司';
const kTitle = '寿司游戏入口';
const kViewport = { width: 1280, height: 720 };

// The save key the web build was made with (its CMake cache), else the project's default.
function saveKey() {
  const cache = path.join(kSite, '..', 'CMakeCache.txt');
  const fromCache = fs.existsSync(cache) &&
    /^SUSHI_SAVE_KEY:STRING=(.*)$/m.exec(fs.readFileSync(cache, 'utf8'));
  if (fromCache) return fromCache[1];
  const lists = fs.readFileSync(path.join(kRoot, 'CMakeLists.txt'), 'utf8');
  return /set\(SUSHI_SAVE_KEY "([^"]*)"/.exec(lists)[1];
}

// A save file as the game writes it: Base64 of AES-256-ECB (PKCS#7) of compact JSON.
function decryptSave(bytes) {
  const decipher = crypto.createDecipheriv('aes-256-ecb', Buffer.from(saveKey(), 'utf8'), null);
  const cipher = Buffer.from(Buffer.from(bytes).toString('latin1').trim(), 'base64');
  return JSON.parse(Buffer.concat([decipher.update(cipher), decipher.final()]).toString('utf8'));
}

// Every file of the browser's database (emscripten's IDBFS: path -> {timestamp, mode,
// contents}), as path -> {timestamp, base64 contents}.
const kReadDatabase = `(async () => {
  const out = {};
  for (const { name } of await indexedDB.databases()) {
    const db = await new Promise((ok, fail) => {
      const r = indexedDB.open(name);
      r.onsuccess = () => ok(r.result);
      r.onerror = () => fail(r.error);
    });
    if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); continue; }
    const store = db.transaction('FILE_DATA').objectStore('FILE_DATA');
    const [keys, values] = await Promise.all([store.getAllKeys(), store.getAll()].map((r) =>
      new Promise((ok, fail) => { r.onsuccess = () => ok(r.result); r.onerror = () => fail(r.error); })));
    keys.forEach((key, i) => {
      const v = values[i];
      let text = '';
      if (v.contents) {
        const bytes = new Uint8Array(v.contents.buffer || v.contents);
        for (let j = 0; j < bytes.length; j += 8192) text += String.fromCharCode(...bytes.subarray(j, j + 8192));
      }
      out[name + ':' + key] = { timestamp: v.timestamp instanceof Date ? v.timestamp.getTime() : v.timestamp,
        mode: v.mode, contents: v.contents ? btoa(text) : null };
    });
    db.close();
  }
  return out;
})()`;

async function readDatabase(page) {
  return evaluate(page, kReadDatabase);
}

function gameSave(files) {
  const key = Object.keys(files).find((k) => k.endsWith('/Save/GameData.sav'));
  return key && files[key].contents ? decryptSave(Buffer.from(files[key].contents, 'base64')) : null;
}

class Run {
  constructor(browser, server) {
    this.browser = browser;
    this.server = server;
    this.port = server.address().port;
    this.origin = `http://localhost:${this.port}`;
    this.requests = [];   // every URL any page or worker asked for
    this.pages = [];
  }

  // Watches every target (pages and the service worker) for its requests.
  async watchNetwork() {
    this.browser.on('Target.attachedToTarget', async ({ sessionId, targetInfo }) => {
      if (['service_worker', 'worker', 'shared_worker'].includes(targetInfo.type)) {
        this.browser.listen(sessionId, 'Network.requestWillBeSent', ({ request }) => this.requests.push(request.url));
        await this.browser.send('Network.enable', {}, sessionId).catch(() => {});
      }
      // Every new target waits for this, so that no request goes unseen.
      await this.browser.send('Runtime.runIfWaitingForDebugger', {}, sessionId).catch(() => {});
    });
    await this.browser.send('Target.setAutoAttach', { autoAttach: true, waitForDebuggerOnStart: true, flatten: true });
  }

  async open(query = '') {
    const page = await this.browser.newPage();
    page.console = [];
    page.on('Runtime.consoleAPICalled', ({ args }) => {
      page.console.push(args.map((a) => (a.value !== undefined ? String(a.value) : a.description || '')).join(' '));
    });
    page.on('Runtime.exceptionThrown', ({ exceptionDetails }) => {
      page.console.push(`uncaught: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
    });
    page.on('Network.requestWillBeSent', ({ request }) => this.requests.push(request.url));
    await page.send('Network.enable');
    await page.send('Page.addScriptToEvaluateOnNewDocument', { source: instrument });
    await page.send('Emulation.setDeviceMetricsOverride', { ...kViewport, deviceScaleFactor: 1, mobile: false });
    await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    await this.go(page, query);
    this.pages.push(page);
    return page;
  }

  async go(page, query) {
    page.console.length = 0;
    await page.send('Page.navigate', { url: `${this.origin}/${query}` });
    await waitUntil(page, 'document.readyState === "complete"', 30000, 'the page to load');
  }

  // The site itself goes away (no server answers), as when a phone has no network; and back.
  async stopServer() {
    await new Promise((r) => {
      this.server.close(r);
      this.server.closeAllConnections();
    });
  }

  async startServer() {
    this.server = await startServer(kSite, this.port);
  }

  async close(page) {
    await this.browser.send('Target.closeTarget', { targetId: page.targetId });
    this.pages.splice(this.pages.indexOf(page), 1);
  }
}

// The line of the console that matches `pattern`, waiting up to `ms`.
async function consoleLine(page, pattern, ms) {
  const end = Date.now() + ms;
  for (;;) {
    const line = page.console.find((l) => pattern.test(l));
    if (line) return line;
    const failed = page.console.find((l) => /^uncaught:|sushi: .*(failed|error)/i.test(l));
    if (failed) throw new Error(`the game failed: ${failed}`);
    if (Date.now() > end) {
      throw new Error(`no console line matching ${pattern} within ${ms / 1000} s; last lines:\n  ` +
        page.console.slice(-8).join('\n  '));
    }
    await new Promise((r) => setTimeout(r, 200));
  }
}

// A tap of one finger at page point (x, y): the browser's real touch events.
async function tap(page, x, y) {
  await page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: 1 }] });
  await new Promise((r) => setTimeout(r, 50));
  await page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// Where the game would touch object `name` (its probe, src/app/web/), in page pixels; null while
// no such object is active.
async function objectPoint(page, name, margin = 120) {
  return evaluate(page, `(() => {
    if (!window.Module || !Module.sushiProbe) return null;
    const p = Module.sushiProbe(${JSON.stringify(name)});
    // Well inside the view: a walker may still be coming in from beyond its edge.
    if (!p || !p.found || p.x < ${margin} || p.y < 60 || p.x > p.viewWidth - ${margin} || p.y > p.viewHeight - 20) return null;
    const canvas = Module.canvas.getBoundingClientRect();
    // The view is letter-boxed into the canvas.
    const s = Math.min(canvas.width / p.viewWidth, canvas.height / p.viewHeight);
    return { x: canvas.left + (canvas.width - p.viewWidth * s) / 2 + p.x * s,
             y: canvas.top + (canvas.height - p.viewHeight * s) / 2 + p.y * s, scene: p.scene };
  })()`);
}

// The page point of object `name` once it is active, waiting up to `ms`.
async function pointWhen(page, name, ms, margin) {
  const end = Date.now() + ms;
  for (;;) {
    const point = await objectPoint(page, name, margin);
    if (point) return point;
    if (Date.now() > end) throw new Error(`no active ${name} within ${ms / 1000} s`);
    await new Promise((r) => setTimeout(r, 200));
  }
}

const tests = [];
function test(name, body) {
  tests.push({ name, body });
}

test('the agreement, then a whole order of 鱿鱼寿司 played by the bot in the page', async (run) => {
  const page = await run.open(`?autoplay=${encodeURIComponent(kDish)}`);
  run.main = page;
  const line = await consoleLine(page, /order paid in/, 240000);
  await waitUntil(page, 'window.Module && Module.sushiExitStatus !== undefined', 30000, 'the game to end');
  const status = await evaluate(page, 'Module.sushiExitStatus');
  if (status !== 0) throw new Error(`the game ended with status ${status}`);
  return line;
});

test('the save in the browser\'s database, decrypted here: gold 3, one squid used', async (run) => {
  // A write counts once it is in the database: give the last copy a moment to finish.
  let save = null;
  const end = Date.now() + 15000;
  while (Date.now() < end) {
    save = gameSave(await readDatabase(run.main));
    if (save && save.gold === 3) break;
    await new Promise((r) => setTimeout(r, 250));
  }
  if (!save) throw new Error('no Save/GameData.sav in the browser\'s database');
  const squid = (save.listFishes || []).find((f) => f.name === '鱿鱼');
  // The first start stocks 100 of every fish.
  if (save.gold !== 3 || !squid || squid.number !== 99) {
    throw new Error(`gold ${save.gold}, squid ${squid && squid.number} (wanted 3 and 99)`);
  }
  return `gold ${save.gold}, 鱿鱼 ${squid.number}`;
});

test('a reload keeps the progress: straight to the title, the save unchanged', async (run) => {
  await run.go(run.main, '?frames=90&verbose=1');
  const line = await consoleLine(run.main, /quit after 90 frames in scene/, 60000);
  if (!line.includes(kTitle)) throw new Error(`reloaded into the wrong scene: ${line}`);
  const save = gameSave(await readDatabase(run.main));
  if (!save || save.gold !== 3) throw new Error(`gold ${save && save.gold} after the reload`);
  return line.replace(/^.*sushi: /, '');
});

test('with the network off, a reload still starts the game (the offline copy)', async (run) => {
  const page = run.main;
  await waitUntil(page, 'navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)', 30000,
    'the offline copy to be in control');
  const before = run.requests.length;
  await run.stopServer();
  await page.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  try {
    await run.go(page, '?frames=60&verbose=1');
    const line = await consoleLine(page, /quit after 60 frames in scene/, 60000);
    if (!line.includes(kTitle)) throw new Error(`offline start ended in the wrong scene: ${line}`);
    const sounds = await waitUntil(page, 'Module.sushiSoundsReady', 20000, 'the sounds from the offline copy');
    return `${line.replace(/^.*sushi: /, '')}, sounds ${sounds ? 'in' : 'missing'}, ` +
      `${run.requests.length - before} requests answered by the offline copy`;
  } finally {
    await page.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    await run.startServer();
  }
});

test('a second tab says the game is already open and changes no file', async (run) => {
  const first = run.main;
  await run.go(first, '');
  await waitUntil(first, 'window.__sushiProbe && __sushiProbe.frames.length > 30', 60000, 'the first tab to play');
  const before = await readDatabase(first);
  const second = await run.open('');
  await consoleLine(second, /already open|in use by another/i, 30000);
  await new Promise((r) => setTimeout(r, 1500));
  const after = await readDatabase(second);
  const changed = Object.keys({ ...before, ...after })
    .filter((k) => JSON.stringify(before[k]) !== JSON.stringify(after[k]));
  await run.close(second);
  if (changed.length) throw new Error(`the second tab changed ${changed.join(', ')}`);
  return `${Object.keys(after).length} entries unchanged`;
});

test('a finger taps a walker in and opens the menu', async (run) => {
  const page = run.main;
  await waitUntil(page, `Module.sushiProbe && Module.sushiProbe("").scene === ${JSON.stringify(kTitle)}`, 30000, 'the title');
  // As assets/scripts/example.txt does with the game's own touches: a walker on the street is
  // tapped and walks in; in the restaurant the customer is tapped at the door (it goes to its
  // seat) and once more when seated (the menu opens).
  // Walkers cross the street quickly: a tap that comes too late is tried again on the next one.
  let walker = null;
  for (let tries = 0; tries < 5; tries++) {
    // A walker in the middle third of the street, not one about to leave the view: on a busy
    // machine the touch lands a good while after the probe.
    walker = await pointWhen(page, 'objTouch', 20000, 640);
    await tap(page, walker.x, walker.y);
    const inside = await waitUntil(page, 'Module.sushiProbe("").scene === "餐馆内部"', 8000, 'the restaurant')
      .catch(() => false);
    if (inside) break;
  }
  await waitUntil(page, 'Module.sushiProbe("").scene === "餐馆内部"', 1000, 'the restaurant');
  for (let i = 0; i < 2; i++) {
    await new Promise((r) => setTimeout(r, 6000));
    const customer = await pointWhen(page, 'ResturantRole', 10000);
    await tap(page, customer.x, customer.y);
  }
  await waitUntil(page, `Module.sushiProbe(${JSON.stringify(`Dish_${kDish}`)}).found`, 15000, 'the menu to open');
  return `walker tapped at ${Math.round(walker.x)},${Math.round(walker.y)}; the menu is open`;
});

test('sound starts with the first touch, not before', async (run) => {
  // In the tab that holds the game (a new one would find it open); a new document has had no touch.
  const page = run.main;
  await run.go(page, '?scene=' + encodeURIComponent(kTitle));
  await waitUntil(page, 'window.__sushiProbe && __sushiProbe.frames.length > 60', 60000, 'the title to play');
  const before = await evaluate(page, `({ running: __sushiProbe.audio.contexts.filter((c) => c.state === 'running').length,
    peak: __sushiProbe.audio.peak })`);
  if (before.running > 0 || before.peak > 0) throw new Error(`sound before any touch: ${JSON.stringify(before)}`);
  await tap(page, 40, 700);
  const after = await waitUntil(page, `(() => {
    const running = __sushiProbe.audio.contexts.filter((c) => c.state === 'running').length;
    return running > 0 && __sushiProbe.audio.peak > 0.01 ? { running, peak: __sushiProbe.audio.peak } : null;
  })()`, 15000, 'sound after the touch');
  await run.close(page);
  return `peak ${after.peak.toFixed(2)} after the touch`;
});

test('no cookies, and every request went to the page\'s own origin', async (run) => {
  const { cookies } = await run.browser.send('Storage.getCookies');
  const foreign = [...new Set(run.requests)].filter((u) => !u.startsWith(run.origin + '/'));
  if (cookies.length) throw new Error(`cookies set: ${cookies.map((c) => c.name).join(', ')}`);
  if (foreign.length) throw new Error(`requests elsewhere: ${foreign.slice(0, 5).join(', ')}`);
  if (!run.requests.length) throw new Error('no request was seen at all');
  return `${run.requests.length} requests, all to ${run.origin}`;
});

async function main() {
  if (!fs.existsSync(path.join(kSite, 'index.html'))) {
    console.error(`web: no web build in ${kSite} (scripts/web builds it)`);
    process.exit(1);
  }
  const browser = await Browser.launch(['--autoplay-policy=user-gesture-required']);
  const run = new Run(browser, await startServer(kSite, 0));
  // SUSHI_WEB_TESTS=REGEX runs only the tests whose names match (the earlier ones set up the later).
  const only = process.env.SUSHI_WEB_TESTS ? new RegExp(process.env.SUSHI_WEB_TESTS) : null;
  let passed = 0;
  let failed = 0;
  try {
    await run.watchNetwork();
    for (const t of tests.filter((x) => !only || only.test(x.name))) {
      const start = Date.now();
      try {
        const note = await t.body(run);
        passed++;
        console.log(`ok   ${t.name} (${((Date.now() - start) / 1000).toFixed(1)} s)${note ? `: ${note}` : ''}`);
      } catch (e) {
        failed++;
        console.log(`FAIL ${t.name}: ${e.message}`);
      }
    }
  } finally {
    await browser.close();
    run.server.close();
  }
  console.log(`web: ${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main().catch((e) => {
  console.error(`web: ${e.stack || e}`);
  console.log('web: 0 passed, 1 failed');
  process.exit(1);
});
