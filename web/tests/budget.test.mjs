// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// Light: the first visit fetches the whole site (the service worker keeps all of it), at most
// 1 MB compressed with the fonts; the program's own code and data at most 200 KB of that.
import assert from "node:assert/strict";
import { readdirSync, readFileSync, statSync } from "node:fs";
import path from "node:path";
import { gzipSync } from "node:zlib";
import { describe, it } from "node:test";
import * as h from "./harness.mjs";

function files(directory, prefix = "") {
    return readdirSync(directory).flatMap((name) => {
        const file = path.join(directory, name);
        return statSync(file).isDirectory() ? files(file, `${prefix}${name}/`) : [`${prefix}${name}`];
    });
}

const compressed = (file) => gzipSync(readFileSync(path.join(h.site, file)), { level: 9 }).length;
const ownCode = ["index.html", "style.css", "loader.js", "sw.js", "manifest.webmanifest",
    "self-rating.js", "self-rating.wasm"];

const t = h.setUp();

describe("size", () => {
    it("the first visit fetches only the site's own files, and every one of them", async () => {
        const context = await t.browser.createBrowserContext();
        const page = await context.newPage();
        const fetched = new Set();
        page.on("response", (response) => {
            const url = new URL(response.url());
            fetched.add(url.origin === new URL(t.server.url).origin
                ? url.pathname.slice(1) || "index.html" : url.href);
        });
        await page.goto(t.server.url);
        await h.waitForWindow(page, "Form0");
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        // What the worker kept, and the worker itself.
        const cached = await page.evaluate(async () => {
            const names = await caches.keys();
            const cache = await caches.open(names[0]);
            const worker = (await navigator.serviceWorker.getRegistration()).active.scriptURL;
            return [...(await cache.keys()).map((request) => request.url), worker]
                .map((url) => new URL(url).pathname.slice(1) || "index.html");
        });
        for (const file of cached) {
            fetched.add(file);
        }
        const site = files(h.site);
        assert.deepEqual([...fetched].filter((file) => !site.includes(file)), []);
        assert.deepEqual(site.filter((file) => !fetched.has(file)), []);
        await context.close();
    });

    it("at most 1 MB compressed in all, of it at most 200 KB the program's own", () => {
        const all = files(h.site).reduce((sum, file) => sum + compressed(file), 0);
        const own = ownCode.reduce((sum, file) => sum + compressed(file), 0);
        console.log(`size: ${(all / 1024).toFixed(0)} KB compressed in all, ${(own / 1024).toFixed(0)} KB the program's own`);
        assert.ok(all <= 1024 * 1024, `${all} bytes`);
        assert.ok(own <= 200 * 1024, `${own} bytes`);
    });
});
