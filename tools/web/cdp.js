// A small DevTools protocol client for Debian's chromium: starts a headless browser on a fresh
// profile and speaks to it over the debugging pipe (file descriptors 3 and 4, messages ended by
// a NUL byte), so no WebSocket library is needed. Used by the browser tests and the bench.
'use strict';
const { spawn, execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

function findChromium() {
  if (process.env.SUSHI_CHROMIUM) return process.env.SUSHI_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch (e) {
      // not this one
    }
  }
  throw new Error('no chromium found on PATH (scripts/setup --web installs it; or set SUSHI_CHROMIUM)');
}

class Session {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.id = sessionId;
  }
  send(method, params = {}) {
    return this.browser.send(method, params, this.id);
  }
  on(method, handler) {
    this.browser.listen(this.id, method, handler);
  }
  // The next event `method` for which `test` holds, within `ms` milliseconds.
  waitFor(method, test = () => true, ms = 30000) {
    return this.browser.waitFor(this.id, method, test, ms);
  }
}

class Browser {
  // `extraArgs` are added to the command line (e.g. the autoplay policy).
  static async launch(extraArgs = []) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'sushi-chromium-'));
    const args = [
      '--headless=new', '--remote-debugging-pipe', `--user-data-dir=${profile}`,
      '--no-first-run', '--no-default-browser-check', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--disable-quic', '--disable-extensions',
      '--disable-default-apps', '--metrics-recording-only', '--mute-audio',
      '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--window-size=1280,720',
      ...extraArgs,
    ];
    // Chromium refuses to start as root with its sandbox; other users keep it.
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    args.push('about:blank');
    const child = spawn(findChromium(), args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    const browser = new Browser(child, profile);
    await browser.send('Target.setDiscoverTargets', { discover: true });
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = new Map();
    this.stderr = '';
    this.closed = false;
    this.out = child.stdio[3];
    let buffered = Buffer.alloc(0);
    child.stdio[4].on('data', (chunk) => {
      buffered = Buffer.concat([buffered, chunk]);
      let end;
      while ((end = buffered.indexOf(0)) >= 0) {
        const text = buffered.subarray(0, end).toString('utf8');
        buffered = buffered.subarray(end + 1);
        this.dispatch(JSON.parse(text));
      }
    });
    child.stderr.on('data', (d) => {
      this.stderr = (this.stderr + d.toString()).slice(-20000);
    });
    child.on('exit', () => {
      this.closed = true;
      for (const { reject } of this.pending.values()) reject(new Error('the browser closed'));
      this.pending.clear();
    });
  }

  dispatch(message) {
    if (message.id !== undefined) {
      const waiter = this.pending.get(message.id);
      if (!waiter) return;
      this.pending.delete(message.id);
      if (message.error) waiter.reject(new Error(`${waiter.method}: ${message.error.message}`));
      else waiter.resolve(message.result);
      return;
    }
    const key = `${message.sessionId || ''} ${message.method}`;
    for (const handler of [...(this.listeners.get(key) || [])]) handler(message.params);
  }

  send(method, params = {}, sessionId = undefined) {
    if (this.closed) return Promise.reject(new Error('the browser closed'));
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
      this.out.write(JSON.stringify(message) + '\0');
    });
  }

  listen(sessionId, method, handler) {
    const key = `${sessionId || ''} ${method}`;
    if (!this.listeners.has(key)) this.listeners.set(key, []);
    this.listeners.get(key).push(handler);
    return () => {
      const list = this.listeners.get(key);
      list.splice(list.indexOf(handler), 1);
    };
  }

  waitFor(sessionId, method, test, ms) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        off();
        reject(new Error(`no ${method} within ${ms} ms`));
      }, ms);
      const off = this.listen(sessionId, method, (params) => {
        if (!test(params)) return;
        clearTimeout(timer);
        off();
        resolve(params);
      });
    });
  }

  on(method, handler) {
    return this.listen(undefined, method, handler);
  }

  // A new tab attached in flat mode, its page, runtime and network domains on.
  async newPage(url = 'about:blank') {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Session(this, sessionId);
    page.targetId = targetId;
    await Promise.all([page.send('Page.enable'), page.send('Runtime.enable')]);
    if (url !== 'about:blank') await page.send('Page.navigate', { url });
    return page;
  }

  async close() {
    if (!this.closed) {
      try {
        await Promise.race([this.send('Browser.close'), new Promise((r) => setTimeout(r, 3000))]);
      } catch (e) {
        // already gone
      }
      if (!this.closed) this.child.kill('SIGKILL');
      await new Promise((r) => (this.closed ? r() : this.child.on('exit', r)));
    }
    // Chromium's last helpers may still be writing into the profile for a moment.
    try {
      fs.rmSync(this.profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
    } catch (e) {
      // left for the system's temporary-file cleaning
    }
  }
}

// The value of `expression` in the page (awaited when it is a promise).
async function evaluate(page, expression) {
  const { result, exceptionDetails } = await page.send('Runtime.evaluate', {
    expression, awaitPromise: true, returnByValue: true,
  });
  if (exceptionDetails) {
    throw new Error(`in the page: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
  }
  return result.value;
}

// Waits until `expression` is truthy in the page; its value.
async function waitUntil(page, expression, ms = 30000, what = expression) {
  const end = Date.now() + ms;
  for (;;) {
    let value;
    try {
      value = await evaluate(page, expression);
    } catch (e) {
      // the page is between documents
    }
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out after ${ms} ms waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

module.exports = { Browser, Session, evaluate, waitUntil, findChromium };
