// What the browser tests and the bench put into the page before any of its own scripts run
// (Page.addScriptToEvaluateOnNewDocument): nothing the game sees, only what it does.
// - every animation frame callback's cost and the time from one to the next, and when the
//   game's first frame ended, all on the page's own clock;
// - every audio context, and the loudest sample the game's sound output has produced.
'use strict';
module.exports = `(() => {
  const probe = window.__sushiProbe = { frames: [], intervals: [], lastStart: 0, firstFrameAt: 0, audio: { contexts: [], peak: 0, blocks: 0 } };
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => raf((time) => {
    const start = performance.now();
    if (probe.lastStart && probe.intervals.length < 20000) probe.intervals.push(start - probe.lastStart);
    probe.lastStart = start;
    try {
      callback(time);
    } finally {
      const end = performance.now();
      // The first frame is the first callback that ran with the game started: a scene active
      // (the game's probe), or for a page without one, its program running.
      if (!probe.firstFrameAt) {
        const game = window.Module;
        const started = game && (game.sushiProbe ? !!game.sushiProbe('').scene : !!game.calledRun);
        if (started) probe.firstFrameAt = end;
      }
      if (probe.frames.length < 20000) probe.frames.push(end - start);
    }
  });
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return;
  const makeProcessor = Context.prototype.createScriptProcessor;
  const describe = Object.getOwnPropertyDescriptor(ScriptProcessorNode.prototype, 'onaudioprocess');
  Context.prototype.createScriptProcessor = function (...args) {
    if (!probe.audio.contexts.includes(this)) probe.audio.contexts.push(this);
    const node = makeProcessor.apply(this, args);
    Object.defineProperty(node, 'onaudioprocess', {
      configurable: true,
      get() { return describe.get.call(node); },
      set(handler) {
        describe.set.call(node, handler && ((event) => {
          handler(event);
          probe.audio.blocks++;
          const out = event.outputBuffer.getChannelData(0);
          for (let i = 0; i < out.length; i += 4) {
            const v = Math.abs(out[i]);
            if (v > probe.audio.peak) probe.audio.peak = v;
          }
        }));
      },
    });
    return node;
  };
  const Original = Context;
  window.AudioContext = window.webkitAudioContext = function (...args) {
    const context = new Original(...args);
    probe.audio.contexts.push(context);
    return context;
  };
  window.AudioContext.prototype = Original.prototype;
})();`;
