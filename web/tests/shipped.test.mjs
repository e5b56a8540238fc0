// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// The start window comes with the page (index.html), drawn before the program has come, and the
// program takes that very window over: once it runs, the page is exactly what it would be had
// the program built the window itself, in every language and layout, and in a language other
// than English the page's English window is gone.
import assert from "node:assert/strict";
import { readdirSync } from "node:fs";
import { after, before, describe, it } from "node:test";
import * as h from "./harness.mjs";

// Notes the window that the page itself brings, as the parser puts it in (or, in another
// language, as start.js puts it in the English one's place), and as the program takes it over,
// which may be at once.
function noteShipped() {
    new MutationObserver((records) => {
        const frame = document.querySelector("[data-shipped]");
        if (frame) {
            frame.cameWithPage = true;
        }
        for (const { target, oldValue } of records) {
            if (oldValue !== null && target.id === "Form0") {
                target.cameWithPage = true;
            }
        }
    }).observe(document, {
        childList: true,
        subtree: true,
        attributeFilter: ["data-shipped"],
        attributeOldValue: true,
    });
}

const cases = [
    { language: "en-US", viewport: { width: 1600, height: 1200 }, adopted: true },
    { language: "en-US", viewport: { width: 800, height: 600 }, adopted: true },
    {
        language: "en-US",
        viewport: { width: 390, height: 844, hasTouch: true, isMobile: true },
        adopted: true,
    },
    {
        language: "en-US",
        viewport: { width: 844, height: 390, hasTouch: true, isMobile: true },
        adopted: true,
    },
    {
        language: "en-US",
        viewport: { width: 1024, height: 768, hasTouch: true, isMobile: true },
        adopted: true,
    },
    { language: "de-DE", viewport: { width: 1600, height: 1200 }, adopted: true },
    { language: "ar", viewport: { width: 1600, height: 1200 }, adopted: true },
    { language: "ja", viewport: { width: 1600, height: 1200 }, adopted: true },
    { language: "hi", viewport: { width: 1600, height: 1200 }, adopted: true },
    { language: "bn", viewport: { width: 1600, height: 1200 }, adopted: true },
    { language: "he", viewport: { width: 800, height: 600 }, adopted: true },
    {
        language: "fa",
        viewport: { width: 390, height: 844, hasTouch: true, isMobile: true },
        adopted: true,
    },
    {
        language: "zh-CN",
        viewport: { width: 390, height: 844, hasTouch: true, isMobile: true },
        adopted: true,
    },
];

let server;
before(async () => {
    server = await h.serve();
});
after(async () => {
    await server?.stop();
});

async function startWindow(browser, viewport, shipped) {
    const page = await browser.newPage();
    page.setDefaultTimeout(h.limit);
    await page.setViewport(viewport);
    if (shipped) {
        await page.evaluateOnNewDocument(noteShipped);
    } else {
        await h.withoutShippedWindow(page);
    }
    await page.goto(server.url);
    await h.waitForWindow(page, "Form0");
    const seen = await page.evaluate(() => ({
        desktop: document.getElementById("desktop").outerHTML,
        cameWithPage: document.getElementById("Form0").cameWithPage === true,
        focus: document.activeElement.id,
        title: document.title,
        lang: document.documentElement.lang,
    }));
    await page.close();
    return seen;
}

describe("the start window that comes with the page", () => {
    for (const { language, viewport, adopted } of cases) {
        it(`is the program's own in ${language} at ${viewport.width}×${viewport.height}`, async () => {
            const browser = await h.launch({ language });
            try {
                const built = await startWindow(browser, viewport, false);
                const shipped = await startWindow(browser, viewport, true);
                assert.equal(shipped.desktop, built.desktop);
                assert.equal(shipped.focus, built.focus);
                assert.equal(shipped.title, built.title);
                assert.equal(shipped.lang, built.lang);
                // Taken over where it is in the language chosen, rather than built a second time.
                assert.equal(shipped.cameWithPage, adopted);
            } finally {
                await browser.close();
            }
        });
    }
});

describe("before the program has come", () => {
    it("the page's start window shows the pointer busy, and the program's window does not", async () => {
        const browser = await h.launch({ language: "en-US" });
        try {
            const cursor = (page, selector) =>
                page.$eval(selector, (element) => getComputedStyle(element).cursor);
            // The program's script never comes: the page's own window is all there is.
            const waiting = await browser.newPage();
            waiting.setDefaultTimeout(h.limit);
            await waiting.setViewport({ width: 1600, height: 1200 });
            await waiting.setRequestInterception(true);
            waiting.on("request", (request) =>
                request.url().endsWith("/self-rating.js") ? request.abort() : request.continue(),
            );
            await waiting.goto(server.url);
            assert.equal(await cursor(waiting, h.control("Form0", "Command1")), "progress");
            assert.equal(await cursor(waiting, "#Form0 .title"), "progress");

            const running = await h.newPage(browser, server.url);
            assert.equal(await cursor(running, h.control("Form0", "Command1")), "default");
        } finally {
            await browser.close();
        }
    });
});

// Every language the program speaks, as a browser asks for it ("pt-BR", as the page names it
// too), English first.
const everyLanguage = [
    "en-US",
    ...readdirSync(new URL("../../translations", import.meta.url))
        .map((file) => /^self-rating_(.+)\.ts$/.exec(file)?.[1])
        .filter((name) => name && name !== "en")
        .map((name) => name.replace("_", "-")),
];

describe("the page's own start window, before the program has come", () => {
    // The program's script never comes: what the page shows is its own copy, placed by start.css
    // (in another language than English, by start.js with the rules that come with its texts).
    async function waiting(browser, viewport, language = "en-US") {
        const page = await browser.newPage();
        page.setDefaultTimeout(h.limit);
        await page.setViewport(viewport);
        // Nor from the copy that the service worker keeps.
        await page.setBypassServiceWorker(true);
        await page.setRequestInterception(true);
        page.on("request", (request) =>
            request.url().endsWith("/self-rating.js") ? request.abort() : request.continue(),
        );
        await page.goto(server.url);
        const shipped = language === "en-US" ? "en" : language;
        await page.waitForSelector(`#Form0[data-shipped="${shipped}"]`);
        await page.evaluate(() => document.fonts.ready);
        return page;
    }
    const look = (page) =>
        page.evaluate(() => {
            const frame = document.getElementById("Form0");
            const box = frame.getBoundingClientRect();
            const controls = {};
            for (const control of frame.querySelectorAll("[data-control]")) {
                const place = control.getBoundingClientRect();
                const style = getComputedStyle(control);
                controls[control.dataset.control] = [
                    place.left,
                    place.top,
                    place.width,
                    place.height,
                    style.font,
                    style.textAlign,
                    style.color,
                    style.lineHeight,
                    control.textContent,
                    control.getAttribute("aria-label"),
                ];
            }
            const title = frame.querySelector(".title");
            const titleBox = title.getBoundingClientRect();
            return {
                frame: [box.left, box.top, box.width, box.height],
                title: [titleBox.left, titleBox.width, title.textContent, document.title],
                direction: getComputedStyle(frame).direction,
                lang: document.documentElement.lang,
                visible: getComputedStyle(frame).visibility === "visible",
                controls,
            };
        });

    // In its own words, mirrored where the language runs right to left, as the program's.
    for (const language of everyLanguage) {
        it(`stands, sized and set in its faces, as the program's start window in ${language}`, async () => {
            const browser = await h.launch({ language });
            try {
                const viewport = { width: 1600, height: 1200 };
                const before = await look(await waiting(browser, viewport, language));
                const program = await h.newPage(browser, server.url, viewport);
                await program.evaluate(() => document.fonts.ready);
                assert.deepEqual(before, await look(program));
                assert.equal(before.visible, true);
            } finally {
                await browser.close();
            }
        });
    }

    // On a phone, laid out for touch as the program lays it out there, shown at once.
    for (const [language, viewport] of [
        ["en-US", { width: 390, height: 844, hasTouch: true, isMobile: true }],
        ["en-US", { width: 320, height: 568, hasTouch: true, isMobile: true }],
        ["en-US", { width: 844, height: 390, hasTouch: true, isMobile: true }],
        ["ar", { width: 390, height: 844, hasTouch: true, isMobile: true }],
        ["ja", { width: 320, height: 568, hasTouch: true, isMobile: true }],
        ["hi", { width: 390, height: 844, hasTouch: true, isMobile: true }],
        ["bn", { width: 844, height: 390, hasTouch: true, isMobile: true }],
    ]) {
        it(`on a ${viewport.width}×${viewport.height} phone in ${language} stands laid out for touch as the program's`, async () => {
            const browser = await h.launch({ language });
            try {
                const before = await look(await waiting(browser, viewport, language));
                const program = await h.newPage(browser, server.url, viewport);
                await program.evaluate(() => document.fonts.ready);
                assert.equal(
                    await program.$eval("#Form0", (frame) => frame.classList.contains("touch")),
                    true,
                );
                assert.deepEqual(before, await look(program));
                assert.equal(before.visible, true);
            } finally {
                await browser.close();
            }
        });
    }

    // Shown where the window fits the viewport at its designed place, and hidden where the
    // program would put it elsewhere: the viewport a pixel narrower or lower than the frame. What
    // is asked is whether the style sheet's rule holds (a page's style is not always worked out
    // anew when the test's viewport takes its size).
    it("is hidden exactly where the program would move it", async () => {
        const browser = await h.launch({ language: "en-US" });
        try {
            const { frame } = await look(await waiting(browser, { width: 1600, height: 1200 }));
            const [right, bottom] = [
                Math.ceil(frame[0] + frame[2]),
                Math.ceil(frame[1] + frame[3]),
            ];
            for (const [width, height, shown] of [
                [right, bottom, true],
                [right - 1, bottom, false],
                [right, bottom - 1, false],
            ]) {
                const page = await waiting(browser, { width, height });
                const hidden = await page.evaluate(() => {
                    const sheet = [...document.styleSheets].find((each) =>
                        each.href?.endsWith("/start.css"),
                    );
                    const rules = [...sheet.cssRules].filter(
                        (rule) =>
                            rule.media &&
                            [...rule.cssRules].some(
                                (inner) =>
                                    inner.selectorText === "[data-shipped]" &&
                                    inner.style.visibility === "hidden",
                            ),
                    );
                    return rules.some((rule) => matchMedia(rule.media.mediaText).matches);
                });
                assert.equal(hidden, !shown, `at ${width}×${height}`);
            }
        } finally {
            await browser.close();
        }
    });
});

describe("where a language's texts come without their start window", () => {
    // As from a host that still has the texts of a build before the window came with them: the
    // English copy stays hidden, and the program builds the window itself.
    it("the program builds it in German, as it would with no window in the page", async () => {
        const browser = await h.launch({ language: "de-DE" });
        try {
            const built = await startWindow(browser, { width: 1600, height: 1200 }, false);
            const page = await browser.newPage();
            page.setDefaultTimeout(h.limit);
            await page.setViewport({ width: 1600, height: 1200 });
            await page.setBypassServiceWorker(true);
            await page.evaluateOnNewDocument(noteShipped);
            await page.setRequestInterception(true);
            page.on("request", async (request) => {
                if (!request.url().endsWith("/catalogues/de.json")) {
                    request.continue();
                    return;
                }
                const texts = await (await fetch(request.url())).json();
                delete texts.startWindow;
                request.respond({
                    contentType: "application/json",
                    body: JSON.stringify(texts),
                });
            });
            await page.goto(server.url);
            await h.waitForWindow(page, "Form0");
            const seen = await page.evaluate(() => ({
                desktop: document.getElementById("desktop").outerHTML,
                cameWithPage: document.getElementById("Form0").cameWithPage === true,
                title: document.title,
            }));
            assert.equal(seen.desktop, built.desktop);
            assert.equal(seen.title, built.title);
            assert.equal(seen.cameWithPage, false);
        } finally {
            await browser.close();
        }
    });
});
