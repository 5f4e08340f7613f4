// What the page does around the game for a phone's browser; index.html runs it first, and it
// starts the game (sushi.js) itself:
// - no scrolling, zooming, text selection or context menu under a finger: every touch is the
//   game's (the back button, fullscreen, sound and the screen's turn are the game's own, in
//   src/platform/web/);
// - the offline copy (sw.js): registered once the game is loading, and a newer version that
//   finished installing takes over before the game's files are read, so a session never mixes
//   two versions.
(function () {
  'use strict';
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
