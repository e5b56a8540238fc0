// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// The program itself is self-rating.js and its WebAssembly; this keeps a copy of the whole site
// in the browser, so that it starts again with no network.
if ("serviceWorker" in navigator) {
    // The worker itself is always asked of the server, so that a new build is found at once.
    navigator.serviceWorker.register("sw.js", { updateViaCache: "none" });
}
