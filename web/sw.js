// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// Keeps every file of the site, fetched once when the worker is installed, and answers from that
// copy: the program runs with no network after its first visit. The faces of one language alone
// (fonts/LANGUAGE/) are kept as the page in that language first fetches them. tools/web fills in
// the files and a digest of their contents, so that a new build replaces the old copy.
const CACHE = "self-rating-@DIGEST@";
const FILES = [@FILES@];

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
    if (event.request.method !== "GET") {
        return;
    }
    const ownFace = /\/fonts\/[^/]+\//.test(new URL(event.request.url).pathname);
    event.respondWith(caches.open(CACHE).then((cache) => cache.match(event.request, { ignoreSearch: true })
        .then((cached) => cached || fetch(event.request).then((response) => {
            if (ownFace && response.ok) {
                cache.put(event.request, response.clone());
            }
            return response;
        }))));
});
