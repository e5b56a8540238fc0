// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// Keeps every file of the site, fetched once when the worker is installed, and answers from that
// copy: the program runs with no network after its first visit. The faces of one language alone
// (fonts/LANGUAGE/) are kept as the page in that language first fetches them. tools/web fills in
// the files and a digest of their contents, so that each build has a copy of its own: a new
// build's worker fills its copy from the server itself, never from the browser's HTTP cache
// (which may still hold the old build's files however the server marks them), and only once that
// copy is whole does it take over and drop the old one. A page is thus never a mix of two builds' files, and a
// returning visitor runs the new build by the second load after a deploy.
const CACHE = "self-rating-@DIGEST@";
const FILES = [@FILES@];

self.addEventListener("install", (event) => {
    const fresh = FILES.map((file) => new Request(file, { cache: "reload" }));
    // All or nothing: a file that fails leaves no copy, and the old build's worker stays.
    event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(fresh))
        .catch((error) => caches.delete(CACHE).then(() => Promise.reject(error)))
        .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name.startsWith("self-rating-") && name !== CACHE)
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
    if (event.request.method !== "GET") {
        return;
    }
    const ownFace = /\/fonts\/[^/]+\//.test(new URL(event.request.url).pathname);
    event.respondWith(caches.open(CACHE).then((cache) => cache.match(event.request, { ignoreSearch: true })
        // A language's own face comes from the server too, so that it is this build's.
        .then((cached) => cached || fetch(ownFace ? new Request(event.request, { cache: "reload" }) : event.request).then((response) => {
            if (ownFace && response.ok) {
                cache.put(event.request, response.clone());
            }
            return response;
        }))));
});
