// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// One build at a time, and every language offline: after one visit the program runs with no
// network in a language with a face of its own too; a page open across a deploy stays with its
// own build's files; a rebuild whose files changed but not their dates still reaches a returning
// visitor; a deploy that cannot be kept whole leaves the old build running offline; the first
// visit sends each file once; and a host that gives the WebAssembly another type still runs it.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { appendFile, copyFile, mkdtemp, readFile, rm, stat } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { fileURLToPath } from "node:url";
import * as h from "./harness.mjs";
import { copySite, date, files, serveSwitchable, stamp, types } from "./sites.mjs";

// Both builds of a deploy carry the same dates, as two builds of one commit do.
const commitTime = "2020-01-01T00:00:00Z";

let work;
before(async () => {
    work = await mkdtemp(path.join(os.tmpdir(), "builds-"));
});
after(() => rm(work, { recursive: true, force: true }));

// A build: the site as built, changed by change (then stamped as the build stamps it), dated.
async function build(name, change) {
    const folder = path.join(work, name);
    await copySite(folder);
    if (change) {
        await change(folder);
        await stamp(folder);
    }
    await date(folder, commitTime);
    return folder;
}

// A browser in the given language on a server of its own; ends both after the test.
async function visit(test, { language = "en-US", folder, ...serving }) {
    const server = await serveSwitchable(serving);
    server.folder = folder;
    const browser = await h.launch({ language });
    test.after(async () => {
        await browser.close();
        await server.stop();
    });
    return { server, browser };
}

async function open(browser, url) {
    const page = await browser.newPage();
    page.setDefaultTimeout(h.limit);
    await page.setViewport({ width: 1600, height: 1200 });
    await page.goto(url);
    await h.waitForWindow(page, "Form0");
    return page;
}

// The worker has kept its build whole and is in control of the page.
function kept(page) {
    return page.waitForFunction(() => navigator.serviceWorker.controller?.state === "activated");
}

// A new worker, found as the page reloads, has taken over.
async function takenOver(page, oldWorker) {
    await page.waitForFunction(
        async (old) => {
            // The new build's copy is made as its worker installs, and whole once none is installing.
            const registration = await navigator.serviceWorker.getRegistration();
            const names = await caches.keys();
            return (
                registration.active?.state === "activated" &&
                !registration.installing &&
                !registration.waiting &&
                names.some((name) => name !== old)
            );
        },
        { polling: 100 },
        oldWorker,
    );
}

const cacheName = (page) =>
    page.evaluate(async () => {
        const names = await caches.keys();
        return names.length === 1 ? names[0] : names;
    });

// The user comes back days later with no network: the browser's HTTP cache has let the files go,
// and the server is out of reach.
async function offline(page, server) {
    const session = await page.createCDPSession();
    await session.send("Network.clearBrowserCache");
    await session.detach();
    server.offline = true;
}

// The faces of the page's own language that have loaded, once every face it asked for is done.
function ownFaces(page) {
    return page.evaluate(async () => {
        await document.fonts.ready;
        return [...document.fonts]
            .filter(
                (face) =>
                    !face.family.includes("Self-rating Sans") &&
                    !face.family.includes("Self-rating Wide"),
            )
            .map((face) => `${face.family} ${face.weight} ${face.status}`)
            .sort();
    });
}

// The catalogue whose language alone a file of the site serves ("hi" for fonts/hi/... and
// catalogues/hi.json); none for the files of every language.
const languageOf = (file) =>
    /^fonts\/([^/]+)\/|^catalogues\/([^/]+)\.json$/.exec(file)?.slice(1).find(Boolean);

// Waits for a condition of the tests' own side, failing once the time is up.
async function until(condition, what) {
    const end = Date.now() + h.limit;
    while (!condition()) {
        if (Date.now() > end) {
            throw new Error(`timed out waiting until ${what}`);
        }
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}

// The start window's title as the page shows it.
const startTitle = (page) => page.$eval("#Form0 .title", (title) => title.textContent);

const digest = (bytes) => createHash("sha256").update(bytes).digest("hex");

// The bytes the page gets for a file, as a digest.
function served(page, file) {
    return page.evaluate(async (name) => {
        const bytes = await (await fetch(name)).arrayBuffer();
        return Array.from(new Uint8Array(await crypto.subtle.digest("SHA-256", bytes)))
            .map((byte) => byte.toString(16).padStart(2, "0"))
            .join("");
    }, file);
}

describe("every language offline after one visit", () => {
    for (const language of ["hi", "ja"]) {
        it(`in ${language}, the language's own face too`, async (test) => {
            const folder = await build(`offline-${language}`);
            const { server, browser } = await visit(test, { language, folder });
            const page = await open(browser, server.url);
            const faces = await ownFaces(page);
            assert.ok(
                faces.some((face) => face.endsWith(" loaded")),
                faces.join(", "),
            );
            const title = await startTitle(page);
            assert.notEqual(title, "Evaluate yourself");
            await kept(page);
            await offline(page, server);
            // The languages of the start windows that the page itself brings which the program
            // takes over.
            await page.evaluateOnNewDocument(() => {
                window.takenOver = [];
                new MutationObserver((records) => {
                    for (const { target, oldValue } of records) {
                        if (oldValue !== null && target.id === "Form0") {
                            window.takenOver.push(oldValue);
                        }
                    }
                }).observe(document, {
                    subtree: true,
                    attributeFilter: ["data-shipped"],
                    attributeOldValue: true,
                });
            });
            await page.reload();
            await h.waitForWindow(page, "Form0");
            // The page's own window, in the language's words from its catalogue kept on the first
            // visit, is the one the program takes over.
            assert.deepEqual(await page.evaluate(() => window.takenOver), [language]);
            assert.deepEqual(await ownFaces(page), faces);
            // In the language's own words, from its catalogue kept on the first visit.
            assert.equal(await page.$eval("html", (root) => root.lang), language);
            assert.equal(await startTitle(page), title);
        });
    }
});

describe("a deploy", () => {
    it("whose files changed but not their dates reaches the returning visitor", async (test) => {
        const old = await build("same-dates-a");
        const fresh = await build("same-dates-b", (folder) =>
            appendFile(path.join(folder, "self-rating.js"), '\nself.selfRatingBuild = "b";\n'),
        );
        const { server, browser } = await visit(test, { folder: old, notModified: "by date" });
        const page = await open(browser, server.url);
        await kept(page);
        const before = await cacheName(page);
        server.folder = fresh;
        await page.reload();
        await h.waitForWindow(page, "Form0");
        await takenOver(page, before);
        await page.reload();
        await h.waitForWindow(page, "Form0");
        assert.equal(await page.evaluate(() => self.selfRatingBuild), "b");
    });

    it("leaves a page that is open with its own build's files until it is reloaded", async (test) => {
        const old = await build("open-a");
        // Build B's page icon of the checklist pages is the 32-pixel one.
        const fresh = await build("open-b", (folder) =>
            copyFile(
                path.join(folder, "images/sheet-32.ico"),
                path.join(folder, "images/sheet-16.ico"),
            ),
        );
        const { server, browser } = await visit(test, { folder: old });
        const page = await open(browser, server.url);
        await kept(page);
        const before = await cacheName(page);
        server.folder = fresh;
        // Another tab finds the new build, which takes over the open page too.
        const other = await open(browser, server.url);
        await takenOver(other, before);
        const user = await h.User.of(page);
        await user.clickTo("Form0", "Command1", "Form1");
        const width = () =>
            page.$eval("#Form1 img.icon", async (icon) => {
                await icon.decode();
                return icon.naturalWidth;
            });
        assert.equal(await width(), 16);
        assert.equal(
            await served(page, "images/sheet-16.ico"),
            digest(await readFile(path.join(old, "images/sheet-16.ico"))),
        );
        // Reloaded, it gets the new build's (the user leaves the pass when the page asks).
        page.on("dialog", (dialog) => dialog.accept());
        await page.reload();
        await h.waitForWindow(page, "Form0");
        assert.equal(
            await served(page, "images/sheet-16.ico"),
            digest(await readFile(path.join(fresh, "images/sheet-16.ico"))),
        );
    });

    it("whose build lacks a file leaves the old build running offline", async (test) => {
        const old = await build("missing-a");
        const fresh = await build("missing-b", (folder) =>
            appendFile(path.join(folder, "self-rating.js"), '\nself.selfRatingBuild = "b";\n'),
        );
        // Build B's worker lists a file that the server does not have.
        await rm(path.join(fresh, "self-rating.js"));
        const { server, browser } = await visit(test, { folder: old });
        const page = await open(browser, server.url);
        await kept(page);
        server.folder = fresh;
        await page.reload();
        // The new worker asked for the file, did not get it, and is gone.
        await until(
            () =>
                server.requests.some(
                    (request) => request.name === "self-rating.js" && request.status === 404,
                ),
            "the new worker asks for the missing file",
        );
        await page.waitForFunction(
            async () => {
                const registration = await navigator.serviceWorker.getRegistration();
                return !registration.installing && !registration.waiting;
            },
            { polling: 100 },
        );
        await offline(page, server);
        await page.reload();
        await h.waitForWindow(page, "Form0");
        assert.equal(await page.evaluate(() => self.selfRatingBuild), undefined);
        const user = await h.User.of(page);
        await user.clickTo("Form0", "Command1", "Form1");
        assert.equal(
            await page.$eval("#Form1 img.icon", async (icon) => {
                await icon.decode();
                return icon.naturalWidth;
            }),
            16,
        );
    });

    it("brings the new build's face of the language, not the old one the browser still has", async (test) => {
        const face = "fonts/hi/NotoSansDevanagari-normal.woff2";
        const old = await build("face-a");
        // Build B's normal face is the bold one: another face, of the same dates.
        const fresh = await build("face-b", (folder) =>
            copyFile(
                path.join(folder, "fonts/hi/NotoSansDevanagari-bold.woff2"),
                path.join(folder, face),
            ),
        );
        const { server, browser } = await visit(test, {
            language: "hi",
            folder: old,
            notModified: "by date",
        });
        const page = await open(browser, server.url);
        await ownFaces(page);
        await kept(page);
        const before = await cacheName(page);
        server.folder = fresh;
        await page.reload();
        await h.waitForWindow(page, "Form0");
        await takenOver(page, before);
        await page.reload();
        await h.waitForWindow(page, "Form0");
        await ownFaces(page);
        await offline(page, server);
        assert.equal(await served(page, face), digest(await readFile(path.join(fresh, face))));
    });
});

describe("the first visit", () => {
    for (const language of ["en-US", "hi"]) {
        it(`in ${language} sends each file once, within 1.15 times their bytes`, async (test) => {
            const folder = await build(`bytes-${language}`);
            const { server, browser } = await visit(test, { language, folder });
            const page = await open(browser, server.url);
            await ownFaces(page);
            await kept(page);
            const sent = new Map();
            for (const request of server.requests.filter((answer) => answer.status === 200)) {
                sent.set(request.name, [...(sent.get(request.name) ?? []), request.bytes]);
            }
            assert.deepEqual(
                [...sent].filter(([, times]) => times.length > 1),
                [],
            );
            // The site's own files, but for the faces and texts of other languages.
            const own = language.split("-")[0];
            let bytes = 0;
            for (const file of await files(folder)) {
                const faces = languageOf(file);
                if (!faces || faces === own) {
                    bytes += (await stat(path.join(folder, file))).size;
                }
            }
            const total = [...sent.values()].flat().reduce((sum, size) => sum + size, 0);
            console.log(
                `first visit in ${language}: ${total} bytes sent for ${bytes} bytes of files`,
            );
            assert.ok(total <= 1.15 * bytes, `${total} bytes sent for ${bytes}`);
        });
    }
});

describe("a host that gives the WebAssembly another type", () => {
    it("still runs the program", async (test) => {
        const folder = await build("octet-stream");
        const { server, browser } = await visit(test, {
            folder,
            typesOf: { ...types, ".wasm": "application/octet-stream" },
        });
        const page = await open(browser, server.url);
        const user = await h.User.of(page);
        await user.clickTo("Form0", "Command1", "Form1");
        assert.ok(server.requests.some((request) => request.name === "self-rating.wasm"));
    });
});

// Every catalogue as the one reader of the catalogues gives it.
const reader = path.join(
    path.dirname(fileURLToPath(import.meta.url)),
    "../../translations/catalogues.py",
);
const catalogues = JSON.parse(
    execFileSync("python3", [reader, "json", "-"], {
        encoding: "utf8",
        maxBuffer: 64 * 1024 * 1024,
    }),
);
// A catalogue's own texts: its translations that are not the English (a name, "Banner: %1").
const translations = (catalogue) =>
    catalogues[catalogue].messages
        .filter(
            (message) =>
                message.kind === "finished" &&
                message.source !== "QT_LAYOUT_DIRECTION" &&
                message.translation !== message.source,
        )
        .map((message) => message.translation);
const english = new Set(
    Object.values(catalogues).flatMap((catalogue) =>
        catalogue.messages.map((message) => message.source),
    ),
);

describe("the first visit in one language", () => {
    // The browser's language and the catalogue that serves it.
    for (const [language, own] of [
        ["en-US", "en"],
        ["de-DE", "de"],
        ["ja", "ja"],
        ["hi", "hi"],
    ]) {
        it(`in ${language} brings none of the other languages' texts or faces`, async (test) => {
            const folder = await build(`own-${language}`);
            const { server, browser } = await visit(test, { language, folder });
            const page = await open(browser, server.url);
            await ownFaces(page);
            await kept(page);
            assert.equal(await page.$eval("html", (root) => root.lang), own);
            // What the server sent the page and its worker.
            const sent = [
                ...new Set(
                    server.requests
                        .filter((answer) => answer.status === 200)
                        .map((answer) => answer.name),
                ),
            ].sort();
            assert.deepEqual(
                sent.filter((file) => ![undefined, own].includes(languageOf(file))),
                [],
            );
            if (own !== "en") {
                assert.ok(sent.includes(`catalogues/${own}.json`), sent.join(", "));
            }
            // Nor any other language's texts within the files sent: each of theirs that is not
            // part of an English or an own text is in none of their bytes.
            const ownTexts = new Set([...translations(own), ...english]);
            const shared = (text) => [...ownTexts].some((mine) => mine.includes(text));
            const bytes = Buffer.concat(
                await Promise.all(sent.map((file) => readFile(path.join(folder, file)))),
            );
            const found = [];
            for (const other of Object.keys(catalogues).filter((name) => name !== own)) {
                for (const text of new Set(translations(other))) {
                    if (text.length >= 8 && !shared(text) && bytes.includes(Buffer.from(text))) {
                        found.push(`${other}: ${text}`);
                    }
                }
            }
            assert.deepEqual(found, []);
        });
    }
});
