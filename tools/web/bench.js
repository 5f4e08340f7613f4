// `scripts/web --bench`: the web build measured in Debian's headless chromium, each figure once
// for the game and once for a bare SDL2 page built the same way (one clear and present a
// frame), so the game's own share is seen:
// - bytes transferred (compressed, as served) before the first frame, and in all once the
//   offline copy is kept;
// - time from navigation to the first frame, also with the CPU slowed 4 times;
// - the cost of a frame (the page's animation-frame callback: the game's update and drawing),
//   median and 95th percentile, in every scene;
// - the page's memory: the WebAssembly heap and the JavaScript heap.
// Every page load starts in a fresh browser context (no cache, no saves, no offline copy).
// `node tools/web/bench.js GAME_SITE BARE_SITE`
'use strict';
const path = require('path');
const { Browser, evaluate, waitUntil } = require('./cdp');
const { startServer } = require('./serve');
const instrument = require('./instrument');

const kTitle = '寿司游戏入口';
const kWarmupFrames = 60;
const kMeasuredFrames = 240;
const kBudget = { firstBytes: 4e6, allBytes: 15e6, firstMs: 1000, slowFirstMs: 3000, medianMs: 8 };

class Context {
  static async open(browser) {
    const { browserContextId } = await browser.send('Target.createBrowserContext', { disposeOnDetach: true });
    const c = new Context(browser, browserContextId);
    c.bytes = 0;
    c.detach = browser.on('Target.attachedToTarget', async ({ sessionId, targetInfo }) => {
      // The offline copy's own fetches count; the browser's own pages (its interface) do not.
      if (targetInfo.browserContextId === browserContextId && ['service_worker', 'worker', 'shared_worker'].includes(targetInfo.type)) {
        browser.listen(sessionId, 'Network.loadingFinished', (e) => { c.bytes += e.encodedDataLength; });
        await browser.send('Network.enable', {}, sessionId).catch(() => {});
      }
      await browser.send('Runtime.runIfWaitingForDebugger', {}, sessionId).catch(() => {});
    });
    return c;
  }

  constructor(browser, id) {
    this.browser = browser;
    this.id = id;
  }

  async page(cpuSlowdown = 1) {
    const { targetId } = await this.browser.send('Target.createTarget', { url: 'about:blank', browserContextId: this.id });
    const { sessionId } = await this.browser.send('Target.attachToTarget', { targetId, flatten: true });
    const send = (m, p = {}) => this.browser.send(m, p, sessionId);
    const page = { id: sessionId, targetId, send, console: [],
      on: (m, h) => this.browser.listen(sessionId, m, h) };
    page.on('Runtime.consoleAPICalled', ({ args }) => page.console.push(args.map((a) => a.value ?? a.description).join(' ')));
    page.on('Network.loadingFinished', (e) => { this.bytes += e.encodedDataLength; });
    await Promise.all([send('Page.enable'), send('Runtime.enable'), send('Network.enable')]);
    await send('Page.addScriptToEvaluateOnNewDocument', { source: instrument });
    await send('Emulation.setDeviceMetricsOverride', { width: 1280, height: 720, deviceScaleFactor: 1, mobile: false });
    if (cpuSlowdown > 1) await send('Emulation.setCPUThrottlingRate', { rate: cpuSlowdown });
    return page;
  }

  async close() {
    this.detach();
    await this.browser.send('Target.disposeBrowserContext', { browserContextId: this.id }).catch(() => {});
  }
}

// Navigates and waits for the first frame; its time and the bytes that came before it.
async function firstFrame(page, url) {
  await page.send('Page.navigate', { url });
  await waitUntil(page, 'window.__sushiProbe && __sushiProbe.firstFrameAt > 0', 120000, `the first frame of ${url}`);
  return evaluate(page, `(() => {
    const at = __sushiProbe.firstFrameAt;
    let bytes = 0;
    for (const e of [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')])
      if (e.responseEnd <= at) bytes += e.transferSize;
    return { ms: at, bytes };
  })()`);
}

function stats(samples) {
  const s = [...samples].sort((a, b) => a - b);
  if (!s.length) return { median: NaN, p95: NaN };
  return { median: s[Math.floor(s.length / 2)], p95: s[Math.min(s.length - 1, Math.floor(s.length * 0.95))] };
}

async function frameCosts(page, url) {
  await page.send('Page.navigate', { url });
  await waitUntil(page, `window.__sushiProbe && __sushiProbe.frames.length >= ${kWarmupFrames}`, 120000, `frames of ${url}`);
  await evaluate(page, '__sushiProbe.frames.length = 0, __sushiProbe.intervals.length = 0');
  await waitUntil(page, `__sushiProbe.frames.length >= ${kMeasuredFrames}`, 120000, `frames of ${url}`);
  const { frames, intervals } = await evaluate(page, '({ frames: __sushiProbe.frames.slice(), intervals: __sushiProbe.intervals.slice() })');
  return { ...stats(frames), interval: stats(intervals) };
}

async function memory(page) {
  const { metrics } = await page.send('Performance.getMetrics').catch(async () => {
    await page.send('Performance.enable');
    return page.send('Performance.getMetrics');
  });
  const js = (metrics.find((m) => m.name === 'JSHeapUsedSize') || {}).value || 0;
  const wasm = await evaluate(page, 'window.Module && Module.HEAP8 ? Module.HEAP8.buffer.byteLength : 0');
  return { wasm, js };
}

const mb = (b) => `${(b / 1e6).toFixed(2)} MB`;
const ms = (t) => `${t.toFixed(0)} ms`;
const mark = (ok) => (ok ? 'within' : 'OVER');

async function measure(browser, origin, label, scenes) {
  const out = { label };
  // A first visit: cold, from the network.
  let context = await Context.open(browser);
  let page = await context.page();
  await page.send('Performance.enable');
  const first = await firstFrame(page, `${origin}/?scene=${encodeURIComponent(kTitle)}`);
  out.firstMs = first.ms;
  out.firstBytes = first.bytes;
  // Everything, once the offline copy (if the page keeps one) is complete.
  await evaluate(page, `navigator.serviceWorker && navigator.serviceWorker.getRegistration().then((r) => r && navigator.serviceWorker.ready)`);
  await new Promise((r) => setTimeout(r, 1500));
  out.allBytes = context.bytes;
  out.memory = await memory(page);
  await context.close();
  // The same first visit on a CPU four times slower.
  context = await Context.open(browser);
  page = await context.page(4);
  out.slowFirstMs = (await firstFrame(page, `${origin}/?scene=${encodeURIComponent(kTitle)}`)).ms;
  await context.close();
  // Frame costs, scene by scene, in one context (warm, as in play).
  out.scenes = [];
  context = await Context.open(browser);
  page = await context.page();
  await page.send('Performance.enable');
  for (const scene of scenes) {
    const query = scene.autoplay ? `?autoplay=${encodeURIComponent(scene.name)}` : scene.name ? `?scene=${encodeURIComponent(scene.name)}` : '';
    const cost = await frameCosts(page, `${origin}/${query}`);
    out.scenes.push({ name: scene.name || label, ...cost, autoplay: !!scene.autoplay });
    const m = await memory(page);
    if (m.wasm + m.js > out.memory.wasm + out.memory.js) out.memory = m;
  }
  await context.close();
  return out;
}

// The scenes the game knows: it lists them when asked for one it does not.
async function sceneNames(browser, origin) {
  const context = await Context.open(browser);
  const page = await context.page();
  await page.send('Page.navigate', { url: `${origin}/?scene=-` });
  const end = Date.now() + 60000;
  let line;
  while (!(line = page.console.find((l) => /known scenes:/.test(l))) && Date.now() < end) {
    await new Promise((r) => setTimeout(r, 200));
  }
  await context.close();
  if (!line) throw new Error('the game did not list its scenes');
  return line.replace(/^.*known scenes:\s*/, '').split(/,\s*/).filter(Boolean);
}

async function main() {
  const [gameSite, bareSite] = process.argv.slice(2).map((p) => path.resolve(p));
  if (!gameSite || !bareSite) {
    console.error('usage: node tools/web/bench.js GAME_SITE BARE_SITE');
    process.exit(2);
  }
  const game = await startServer(gameSite, 0);
  const bare = await startServer(bareSite, 0);
  const gameOrigin = `http://localhost:${game.address().port}`;
  const bareOrigin = `http://localhost:${bare.address().port}`;
  const browser = await Browser.launch();
  try {
    await browser.send('Target.setAutoAttach', { autoAttach: true, waitForDebuggerOnStart: true, flatten: true });
    const names = await sceneNames(browser, gameOrigin);
    const scenes = names.map((name) => ({ name }));
    const g = await measure(browser, gameOrigin, 'game', scenes);
    const b = await measure(browser, bareOrigin, 'bare SDL2 page', [{ name: '' }]);
    for (const r of [g, b]) {
      console.log(`bench: ${r.label}: first frame after ${ms(r.firstMs)} (${ms(r.slowFirstMs)} with the CPU slowed 4x), ` +
        `${mb(r.firstBytes)} transferred before it, ${mb(r.allBytes)} in all; ` +
        `memory ${mb(r.memory.wasm)} WebAssembly heap + ${mb(r.memory.js)} JavaScript heap`);
    }
    for (const s of g.scenes) {
      console.log(`bench: scene ${s.name}: frame median ${s.median.toFixed(2)} ms, p95 ${s.p95.toFixed(2)} ms ` +
        `(${mark(s.median < kBudget.medianMs)} 8 ms); frames ${s.interval.median.toFixed(1)} ms apart, p95 ${s.interval.p95.toFixed(1)} ms`);
    }
    const bs = b.scenes[0];
    console.log(`bench: bare SDL2 page: frame median ${bs.median.toFixed(2)} ms, p95 ${bs.p95.toFixed(2)} ms; ` +
      `frames ${bs.interval.median.toFixed(1)} ms apart, p95 ${bs.interval.p95.toFixed(1)} ms`);
    const worst = g.scenes.reduce((w, s) => (s.median > w.median ? s : w), g.scenes[0]);
    console.log(`bench: budgets: first frame ${ms(g.firstMs)} ${mark(g.firstMs <= kBudget.firstMs)} 1000 ms; ` +
      `slowed 4x ${ms(g.slowFirstMs)} ${mark(g.slowFirstMs <= kBudget.slowFirstMs)} 3000 ms; ` +
      `${mb(g.firstBytes)} before the first frame ${mark(g.firstBytes <= kBudget.firstBytes)} 4 MB; ` +
      `${mb(g.allBytes)} in all ${mark(g.allBytes <= kBudget.allBytes)} 15 MB; ` +
      `worst frame median ${worst.median.toFixed(2)} ms (${worst.name}) ${mark(worst.median < kBudget.medianMs)} 8 ms`);
    console.log(`bench: the game's own share: ${ms(g.firstMs - b.firstMs)} more to the first frame, ` +
      `${mb(g.firstBytes - b.firstBytes)} more before it, ${mb(g.memory.wasm + g.memory.js - b.memory.wasm - b.memory.js)} more memory`);
  } finally {
    await browser.close();
    game.close();
    bare.close();
  }
}

main().catch((e) => {
  console.error(`bench: ${e.stack || e}`);
  process.exit(1);
});
