// Keeps the whole game on the phone, so it starts with no network. Every file of one version is
// fetched into a cache named after that version's content hash before the version takes over;
// if any file fails, the new version is dropped and the old one keeps playing. Old versions'
// caches are removed once the new one is active, so a version is always whole, never half old.
// The list and the version below are written by tools/web/finish-site.js at build time.
'use strict';
/* files */ const kVersion = 'unbuilt';
/* files */ const kFiles = [];
const kCache = `sushi-shop-${kVersion}`;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    // A cache left half filled by an earlier try of this same version starts again.
    await caches.delete(kCache);
    const cache = await caches.open(kCache);
    try {
      // Revalidated against the server (no stale copies from the browser's own cache).
      await cache.addAll(kFiles.map((f) => new Request(f, { cache: 'no-cache' })));
    } catch (e) {
      await caches.delete(kCache);
      throw e;
    }
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name !== kCache && name.startsWith('sushi-shop-')) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The page asks a waiting version to take over before the game's files are loaded (page.js).
self.addEventListener('message', (event) => {
  if (event.data === 'sushi-take-over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(kCache);
    // The page's address may carry parameters (?autoplay=…): the page is the same file.
    const hit = await cache.match(request, { ignoreSearch: true }) ||
      (request.mode === 'navigate' ? await cache.match('./') : undefined);
    return hit || fetch(request);
  })());
});
