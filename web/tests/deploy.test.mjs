// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// A returning visitor runs a new build by the second load after it is put on the server, all of
// its files and none of the old build's, behind a server that says when each file last changed
// and nothing about how long to keep it (as Python's own server and nginx do by default), so
// that the browser's HTTP cache would keep serving the old files for a while.
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { cp, mkdtemp, readFile, readdir, rm, stat, utimes, writeFile, appendFile } from "node:fs/promises";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { describe, it } from "node:test";
import * as h from "./harness.mjs";

const types = {
    ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
    ".woff2": "font/woff2", ".webmanifest": "application/manifest+json", ".ico": "image/x-icon",
    ".gif": "image/gif", ".png": "image/png", ".txt": "text/plain",
};

// Serves one folder, switched by deploy(), with Last-Modified and no Cache-Control.
function serveSwitchable() {
    const server = { folder: null };
    const httpServer = http.createServer(async (request, response) => {
        const name = decodeURIComponent(new URL(request.url, "http://x").pathname).slice(1) || "index.html";
        const file = path.join(server.folder, name);
        try {
            const [body, info] = [await readFile(file), await stat(file)];
            const modified = info.mtime.toUTCString();
            if (request.headers["if-modified-since"] === modified) {
                response.writeHead(304, { "Last-Modified": modified });
                response.end();
                return;
            }
            response.writeHead(200, { "Content-Type": types[path.extname(name)] ?? "application/octet-stream",
                "Content-Length": body.length, "Last-Modified": modified });
            response.end(body);
        } catch {
            response.writeHead(404);
            response.end();
        }
    });
    return new Promise((resolve) => httpServer.listen(0, "127.0.0.1", () => {
        server.url = `http://127.0.0.1:${httpServer.address().port}/`;
        server.stop = () => new Promise((done) => httpServer.close(done));
        resolve(server);
    }));
}

async function files(folder, under = "") {
    const found = [];
    for (const entry of await readdir(path.join(folder, under), { withFileTypes: true })) {
        const name = path.posix.join(under, entry.name);
        found.push(...(entry.isDirectory() ? await files(folder, name) : [name]));
    }
    return found.sort();
}

let work;
let buildA;
let buildB;
const t = h.setUp({
    serve: serveSwitchable,
    make: async () => {
        work = await mkdtemp(path.join(os.tmpdir(), "deploy-"));
        buildA = path.join(work, "a");
        buildB = path.join(work, "b");
        await cp(h.site, buildA, { recursive: true });
        await cp(h.site, buildB, { recursive: true });
        // Build B: another style and another script, and so another worker's copy.
        await appendFile(path.join(buildB, "style.css"), "\n:root { --build: b; }\n");
        await appendFile(path.join(buildB, "self-rating.js"), "\nself.selfRatingBuild = \"b\";\n");
        const worker = path.join(buildB, "sw.js");
        const source = (await readFile(worker, "utf8")).replace(/const CACHE = "(.*?)";/, 'const CACHE = "$1-b";');
        assert.match(source, /-b";/);
        await writeFile(worker, source);
        // Every file of both builds last changed long ago, which makes a browser keep it the longer;
        // build B's later than build A's, as a build's files carry the time of its commit.
        for (const [folder, time] of [[buildA, "2020-01-01T00:00:00Z"], [buildB, "2020-06-01T00:00:00Z"]]) {
            for (const name of await files(folder)) {
                await utimes(path.join(folder, name), new Date(time), new Date(time));
            }
        }
    },
    finish: () => rm(work, { recursive: true, force: true }),
});

describe("a new build on the server", () => {
    it("runs, all of it, by the returning visitor's second load", async () => {
        const context = await t.browser.createBrowserContext();
        const page = await context.newPage();
        page.setDefaultTimeout(h.limit);
        t.server.folder = buildA;
        await page.goto(t.server.url);
        await h.waitForWindow(page, "Form0");
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);

        t.server.folder = buildB;
        // The first load after the deploy may still run the old build, from the worker's copy;
        // it finds the new worker, which fills its copy from the server and then takes over.
        await page.reload();
        await h.waitForWindow(page, "Form0");
        // The new worker is found as the page loads; it takes over once its copy is whole, and
        // that copy alone remains.
        await page.waitForFunction(() => {
            caches.keys().then((names) => { self.deployCaches = names; });
            return self.deployCaches?.length === 1 && self.deployCaches[0].endsWith("-b");
        }, { polling: 100 });

        await page.reload();
        await h.waitForWindow(page, "Form0");
        assert.equal(await page.evaluate(() => self.selfRatingBuild), "b");
        assert.equal(await page.evaluate(
            () => getComputedStyle(document.documentElement).getPropertyValue("--build").trim()), "b");
        // Every file the page can ask for comes as build B has it.
        const names = (await files(buildB)).filter((name) => name !== "sw.js");
        const served = await page.evaluate(async (list) => {
            const digests = {};
            for (const name of list) {
                const bytes = await (await fetch(name)).arrayBuffer();
                digests[name] = Array.from(new Uint8Array(await crypto.subtle.digest("SHA-256", bytes)))
                    .map((byte) => byte.toString(16).padStart(2, "0")).join("");
            }
            return digests;
        }, names);
        for (const name of names) {
            const wanted = createHash("sha256").update(await readFile(path.join(buildB, name))).digest("hex");
            assert.equal(served[name], wanted, `${name} is not build B's`);
        }
        await context.close();
    });
});
