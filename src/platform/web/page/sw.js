// The game's service worker. It keeps every file of the game so that the page plays offline
// after its first load (the network first, the kept copy when the network fails), and it adds
// the cross-origin isolation headers the game's threads need, for hosts that do not send them.
"use strict";
const CACHE = "quindle-1";
const FILES = [
  "./", "index.html", "page.js", "quindle.js", "quindle.wasm", "quindle.worker.js",
  "quindle-files.json", "quindle.data", "manifest.webmanifest", "icon.svg", "icon-192.png",
  "icon-512.png",
];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() =>
    self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

const isolated = (response) => {
  if (response.status === 0) {
    return response;  // opaque: its headers cannot be changed
  }
  const headers = new Headers(response.headers);
  headers.set("Cross-Origin-Opener-Policy", "same-origin");
  headers.set("Cross-Origin-Embedder-Policy", "require-corp");
  headers.set("Cross-Origin-Resource-Policy", "same-origin");
  return new Response(response.body,
    { status: response.status, statusText: response.statusText, headers });
};

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  event.respondWith((async () => {
    try {
      const response = await fetch(request);
      if (response.ok) {
        // Kept while the page already reads it.
        const copy = response.clone();
        event.waitUntil(caches.open(CACHE).then((cache) => cache.put(request, copy)));
      }
      return isolated(response);
    } catch (error) {
      const kept = await caches.match(request, { cacheName: CACHE, ignoreSearch: true });
      if (kept) {
        return isolated(kept);
      }
      throw error;
    }
  })());
});
