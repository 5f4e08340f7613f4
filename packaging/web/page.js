// What the page does around the game for a phone's browser; index.html runs it first, and it
// starts the game (sushi.js) itself:
// - no scrolling, zooming, text selection or context menu under a finger: every touch is the
//   game's (the back button, fullscreen, sound and the screen's turn are the game's own, in
//   src/platform/web/);
// - the sounds, fetched once the game has started (sounds.pack, tools/web/sound-pack.js): until
//   they are written into the game's file system it holds only their heads (format and
//   length), and the sound device waits for them (Module.sushiSoundsReady);
// - the offline copy (sw.js): registered once the game is loading, and a newer version that
//   finished installing takes over before the game's files are read, so a session never mixes
//   two versions.
(function () {
  'use strict';
  // Where the page's file system holds the sounds (cmake/web.cmake: the generated folder).
  const kSoundsRoot = '/game/generated/Audio/';
  const game = window.Module;
  game.sushiSoundsReady = false;

  function loadSounds() {
    fetch('sounds.pack').then((response) => {
      if (!response.ok) throw new Error(`HTTP ${response.status}`);
      return response.arrayBuffer();
    }).then((buffer) => {
      const bytes = new Uint8Array(buffer);
      const indexLength = new DataView(buffer).getUint32(0, true);
      const index = JSON.parse(new TextDecoder().decode(bytes.subarray(4, 4 + indexLength)));
      let at = 4 + indexLength;
      for (const { path, size } of index) {
        game.FS.writeFile(kSoundsRoot + path, bytes.subarray(at, at + size));
        at += size;
      }
      game.sushiSoundsReady = true;
    }).catch((error) => {
      console.warn(`sushi: the sounds could not be loaded, the game plays silent: ${error}`);
    });
  }
  game.postRun = [].concat(game.postRun || [], loadSounds);

  const stop = (event) => {
    if (event.cancelable) event.preventDefault();
  };
  for (const type of ['touchmove', 'gesturestart', 'gesturechange', 'gestureend', 'dblclick',
    'selectstart', 'contextmenu', 'dragstart']) {
    document.addEventListener(type, stop, { passive: false });
  }
  // Pinching on a trackpad comes as a wheel with Ctrl; Ctrl +/- zooms too.
  document.addEventListener('wheel', (event) => {
    if (event.ctrlKey) stop(event);
  }, { passive: false });
  document.addEventListener('keydown', (event) => {
    if ((event.ctrlKey || event.metaKey) && ['+', '-', '=', '0'].includes(event.key)) stop(event);
  });

  function startGame() {
    const script = document.createElement('script');
    script.src = 'sushi.js';
    document.body.appendChild(script);
  }

  const workers = navigator.serviceWorker;
  if (!workers || location.protocol === 'file:') {
    startGame();
    return;
  }
  workers.getRegistration().then((registration) => {
    if (registration && registration.waiting && workers.controller) {
      workers.addEventListener('controllerchange', () => location.reload());
      registration.waiting.postMessage('sushi-take-over');
      return;
    }
    startGame();
    // After the game's own files: the offline copy's fetches are then answered by revalidation.
    const register = () => workers.register('sw.js').catch((error) => {
      console.warn(`the game cannot be kept for offline play: ${error}`);
    });
    if (document.readyState === 'complete') setTimeout(register, 0);
    else window.addEventListener('load', register);
  }, startGame);
}());
