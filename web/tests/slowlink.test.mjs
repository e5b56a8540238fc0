// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// The start window on a slow link, under DevTools' network throttling: its text is drawn at once
// in a face that shows, while its own faces are still on their way; Get started pressed at any
// moment, before the program has come or after, leads to page 1, once, however many presses
// came; and until the program has come its button shows, to the eye and to a screen reader, that
// it is getting ready. The server holds back the faces and the program's script until the test
// lets them go, so that "before" is a fact of the test and not of the machine's speed.
import assert from "node:assert/strict";
import { createReadStream, statSync } from "node:fs";
import http from "node:http";
import path from "node:path";
import { describe, it } from "node:test";
import { startWindow } from "./designs.mjs";
import * as h from "./harness.mjs";

const types = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".css": "text/css",
    ".wasm": "application/wasm",
    ".woff2": "font/woff2",
    ".ico": "image/x-icon",
    ".gif": "image/gif",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
    ".txt": "text/plain",
};

// The site under a path of each page's own (/NAME/), with the answers to some of its files held
// back, for that page alone, until released.
function holdingServer() {
    const pages = new Map();
    const server = http.createServer((request, response) => {
        const [, owner, rest] = /^\/([^/]+)(\/.*)$/.exec(
            new URL(request.url, "http://x").pathname,
        ) ?? [null, "", "/"];
        const name = decodeURIComponent(rest).replace(/\/$/, "/index.html");
        const file = path.join(h.site, name);
        const answer = () => {
            try {
                statSync(file);
            } catch {
                response.writeHead(404).end();
                return;
            }
            response.writeHead(200, {
                "Content-Type": types[path.extname(file)] ?? "application/octet-stream",
                "Cache-Control": "no-store",
            });
            createReadStream(file).pipe(response);
        };
        const held = pages.get(owner);
        if (held && [...held.patterns].some((pattern) => pattern.test(name))) {
            held.kept.push({ name, answer });
        } else {
            answer();
        }
    });
    return new Promise((resolve) =>
        server.listen(0, "127.0.0.1", () =>
            resolve({
                url: `http://127.0.0.1:${server.address().port}/`,
                // The site for one page, at first with the files that match the patterns held back.
                page: (owner, patterns) => {
                    const held = { patterns: new Set(patterns), kept: [] };
                    pages.set(owner, held);
                    return {
                        url: `http://127.0.0.1:${server.address().port}/${owner}/`,
                        release: (pattern) => {
                            held.patterns.delete(pattern);
                            for (const request of held.kept.filter((entry) =>
                                pattern.test(entry.name),
                            )) {
                                held.kept.splice(held.kept.indexOf(request), 1);
                                request.answer();
                            }
                        },
                    };
                },
                stop: () =>
                    new Promise((done) => {
                        server.closeAllConnections();
                        server.close(done);
                    }),
            }),
        ),
    );
}

const links = [
    { name: "400 kbit/s, 400 ms", kbits: 400, latency: 400 },
    { name: "200 kbit/s, 1.5 s", kbits: 200, latency: 1500 },
];
const faces = /\.woff2$/;
const program = /^\/self-rating\.js$/;

const t = h.setUp({ serve: holdingServer });

// A page in a context of its own (an empty cache), on the slow link, with the faces and the
// program held back; every window that comes into the page is noted.
let pagesOpened = 0;
async function openSlow(link, viewport = { width: 1600, height: 1200 }) {
    const site = t.server.page(`page${++pagesOpened}`, [faces, program]);
    const context = await t.browser.createBrowserContext();
    const page = await context.newPage();
    page.setDefaultTimeout(h.limit);
    await page.setViewport(viewport);
    await page.emulateNetworkConditions({
        download: (link.kbits * 1000) / 8,
        upload: (link.kbits * 1000) / 8,
        latency: link.latency,
    });
    await page.evaluateOnNewDocument(() => {
        window.windowsOpened = [];
        new MutationObserver((records) => {
            for (const record of records) {
                for (const node of record.addedNodes) {
                    if (node.dataset?.window) {
                        window.windowsOpened.push(node.dataset.window);
                    }
                }
            }
        }).observe(document, { childList: true, subtree: true });
    });
    // The page has no DOMContentLoaded before the program's script has run: the window is
    // waited for in the document as it comes.
    page.goto(site.url, { waitUntil: "load" }).catch(() => {});
    await page.waitForSelector(h.control("Form0", "Command1"));
    // A frame after the window is in the page, it has been drawn.
    await page.evaluate(
        () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))),
    );
    const user = await h.User.of(page);
    return { context, page, user, site };
}

// The program has taken the start window over, with the focus in it (where the page's own window
// had put it already).
const programReady = (page) =>
    page.waitForFunction(
        () =>
            window.selfRatingEarlyInput === undefined &&
            document.getElementById("threshold") !== null &&
            document.activeElement?.closest("#Form0 [data-control]"),
    );

// The dark pixels of an element as drawn: those of its text.
async function inkOf(page, selector) {
    const shot = await (await page.$(selector)).screenshot({ encoding: "base64" });
    return page.evaluate(async (png) => {
        const image = new Image();
        image.src = `data:image/png;base64,${png}`;
        await image.decode();
        const canvas = new OffscreenCanvas(image.width, image.height);
        const context = canvas.getContext("2d");
        context.drawImage(image, 0, 0);
        const data = context.getImageData(0, 0, image.width, image.height).data;
        let dark = 0;
        for (let index = 0; index < data.length; index += 4) {
            dark += data[index] < 100 && data[index + 1] < 100 && data[index + 2] < 100 ? 1 : 0;
        }
        return dark;
    }, shot);
}

// The program let through, and page 1 opened from the start window once, with the focus in it;
// the window then takes input as ever.
async function expectPageOne({ page, user, site }) {
    site.release(faces);
    site.release(program);
    await h.waitForWindow(page, "Form1");
    assert.deepEqual(await page.evaluate(() => window.windowsOpened), ["Form0", "Form1"]);
    assert.equal(await h.focused(page), "Check1");
    assert.equal(await page.$$eval("#Form1 input:checked", (boxes) => boxes.length), 0);
    await user.click(h.control("Form1", "Check1"));
    await page.waitForFunction(
        (selector) => document.querySelector(selector).checked,
        {},
        h.control("Form1", "Check1"),
    );
}

for (const link of links) {
    // The pages of one link side by side: most of their time is the link's.
    describe(`at ${link.name}`, { concurrency: true }, () => {
        it(`the start window's text is drawn at once, and its button says it is getting ready`, async () => {
            const { context, page, site } = await openSlow(link);
            try {
                assert.equal(await page.evaluate(h.programHasCome), false);
                assert.deepEqual(
                    await page.evaluate(() =>
                        [...document.fonts]
                            .filter((face) => face.status === "loaded")
                            .map((face) => face.family),
                    ),
                    [],
                    "no face of the page's has come",
                );
                for (const name of ["Label2", "Label7", "Command1"]) {
                    const ink = await inkOf(page, h.control("Form0", name));
                    assert.ok(ink >= 20, `${name}: ${ink} dark pixels of text`);
                }
                // The bar along the button's foot.
                const bar = await page.$eval(h.control("Form0", "Command1"), (button) => {
                    const style = getComputedStyle(button, "::after");
                    return [
                        style.content,
                        style.height,
                        style.backgroundImage.startsWith("repeating-linear-gradient"),
                    ];
                });
                assert.deepEqual(bar, ['""', "2px", true]);
                // A screen reader is told: not ready, and why.
                const session = await page.createCDPSession();
                const { nodes } = await session.send("Accessibility.getFullAXTree");
                const button = nodes.find(
                    (node) => node.role?.value === "button" && node.name?.value === "Get started",
                );
                assert.ok(button, "the button is in the tree");
                assert.equal(button.description?.value, "Getting ready…");
                assert.equal(
                    button.properties.find((property) => property.name === "disabled")?.value.value,
                    true,
                );
                // Once the program has it, the button is as it always is.
                site.release(faces);
                site.release(program);
                await programReady(page);
                assert.deepEqual(
                    await page.$eval(h.control("Form0", "Command1"), (element) => [
                        element.getAttribute("aria-disabled"),
                        element.getAttribute("aria-describedby"),
                        getComputedStyle(element, "::after").content,
                    ]),
                    [null, null, "none"],
                );
            } finally {
                await context.close();
            }
        });

        const presses = [
            {
                name: "a click as soon as the window is drawn",
                before: async ({ user }) => {
                    await user.click(h.control("Form0", "Command1"));
                },
            },
            {
                name: "sixteen clicks before the program has come",
                before: async ({ user }) => {
                    for (let click = 0; click < 16; ++click) {
                        await user.click(h.control("Form0", "Command1"), {
                            after: 0.25 + (click % 3) * 0.2,
                        });
                    }
                },
            },
            {
                name: "a tap on a tablet as soon as the window is drawn",
                viewport: { width: 1024, height: 768, hasTouch: true, isMobile: true },
                before: async ({ page, user }) => {
                    assert.equal(
                        await page.$eval("#Form0", (frame) => getComputedStyle(frame).visibility),
                        "visible",
                    );
                    assert.ok((await inkOf(page, h.control("Form0", "Command1"))) >= 20);
                    await user.tap(h.control("Form0", "Command1"));
                },
            },
            {
                // Tab round the window to Get started, from wherever the focus is yet (the page
                // gives Get started the focus once its style has come), then Space.
                name: "Tab and Space before the program has come",
                before: async ({ page, user }) => {
                    const movedFrom = (was) =>
                        (document.activeElement?.closest("[data-control]")?.dataset.control ??
                            null) !== was;
                    for (let tab = 0; tab <= startWindow.tabOrder.length; ++tab) {
                        const from = await h.focused(page);
                        await user.press("Tab");
                        await page.waitForFunction(movedFrom, {}, from);
                        if ((await h.focused(page)) === "Command1") {
                            break;
                        }
                    }
                    assert.equal(await h.focused(page), "Command1", "Tab reaches Get started");
                    await user.press(" ");
                },
            },
            {
                name: "a click once the faces have come, before the program",
                before: async ({ page, user, site }) => {
                    site.release(faces);
                    await page.waitForFunction(
                        () =>
                            [...document.fonts].filter((face) => face.status === "loaded").length >=
                            3,
                    );
                    await user.click(h.control("Form0", "Command1"));
                },
            },
            // On a phone the window the page brings is laid out for touch, as the program lays it
            // out there: its text drawn, nothing to scroll sideways, and a tap on it kept.
            ...[
                { width: 390, height: 844 },
                { width: 320, height: 568 },
            ].map((size) => ({
                name: `a tap on a ${size.width}×${size.height} phone as soon as the window is drawn`,
                viewport: { ...size, hasTouch: true, isMobile: true },
                before: async ({ page, user }) => {
                    assert.deepEqual(
                        await page.$eval("#Form0", (frame) => [
                            getComputedStyle(frame).visibility,
                            getComputedStyle(frame.querySelector(".client")).display,
                            document.documentElement.scrollWidth <= innerWidth,
                        ]),
                        ["visible", "grid", true],
                    );
                    for (const name of ["Label2", "Label7", "Command1"]) {
                        const ink = await inkOf(page, h.control("Form0", name));
                        assert.ok(ink >= 20, `${name}: ${ink} dark pixels of text`);
                    }
                    await user.tap(h.control("Form0", "Command1"));
                },
            })),
            {
                name: "a click once the program is ready",
                after: async ({ page, user, site }) => {
                    site.release(faces);
                    site.release(program);
                    await programReady(page);
                    await user.click(h.control("Form0", "Command1"));
                },
            },
        ];
        for (const press of presses) {
            it(`${press.name} leads to page 1, once`, async () => {
                const opened = await openSlow(link, press.viewport);
                try {
                    if (press.before) {
                        await press.before(opened);
                        assert.equal(
                            await opened.page.evaluate(h.programHasCome),
                            false,
                            "the program had not come",
                        );
                        assert.deepEqual(await h.windows(opened.page), ["Form0"]);
                    } else {
                        await press.after(opened);
                    }
                    await expectPageOne(opened);
                } finally {
                    await opened.context.close();
                }
            });
        }
    });
}
