// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// What a user meets at the edges of the page's rules: the page's own English start window,
// shown before the program has come only where the program would show it in the same place and
// language; a click on a statement that moves the focus nowhere, not even for a moment; a
// maximised window that stays put under its title bar; Hindi's lines kept apart on a phone; and
// the phone layout for a phone's screen but not a tablet's.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import * as h from "./harness.mjs";
import { pixels, startWindow } from "./designs.mjs";

const t = h.setUp();

const boxOf = (page, selector) =>
    page.$eval(selector, (element) => {
        const box = element.getBoundingClientRect();
        return [box.left, box.top, box.width, box.height].map(Math.round);
    });

// The page as it is before the program has come: its script never arrives (nor from the copy
// that the service worker keeps), so that what the page brings is all there is to see.
async function beforeTheProgram(browser, viewport) {
    const page = await browser.newPage();
    page.setDefaultTimeout(h.limit);
    await page.setViewport(viewport);
    await page.setBypassServiceWorker(true);
    await page.setRequestInterception(true);
    page.on("request", (request) =>
        request.url().endsWith("/self-rating.js") ? request.abort() : request.continue(),
    );
    await page.goto(t.server.url);
    const seen = await page.$eval("#Form0[data-shipped]", (frame) => {
        const box = frame.getBoundingClientRect();
        return {
            shown: getComputedStyle(frame).visibility === "visible",
            box: [box.left, box.top, box.width, box.height].map(Math.round),
            right: box.right,
            viewWidth: document.documentElement.clientWidth,
        };
    });
    await page.close();
    return seen;
}

describe("the page's own start window, before the program has come", () => {
    // Where the frame's right and bottom edges stand (the client area and its 1-pixel border):
    // in a viewport as large the window fits where it was designed to stand, and in a smaller
    // one the program moves it.
    const [left, top, width, height] = startWindow.client.map(pixels);
    const [right, bottom] = [left + width + 1, top + height + 1];
    const viewports = [
        [right - 100, 1200, false],
        [right - 51, 1200, false],
        [right - 1, 1200, false],
        [right, 1200, true],
        [1600, bottom - 1, false],
        [1600, bottom, true],
        [1600, 1200, true],
    ];
    for (const [viewWidth, viewHeight, shown] of viewports) {
        const what = shown ? "shown where the program keeps it" : "not shown";
        it(`${viewWidth}×${viewHeight}, it is ${what}`, async () => {
            const viewport = { width: viewWidth, height: viewHeight };
            const before = await beforeTheProgram(t.browser, viewport);
            assert.equal(before.shown, shown, JSON.stringify(before));
            const page = await h.newPage(t.browser, t.server.url, viewport);
            const after = await boxOf(page, "#Form0");
            await page.close();
            if (before.shown) {
                assert.ok(
                    before.right <= before.viewWidth,
                    `runs off the right edge: ${JSON.stringify(before)}`,
                );
                assert.deepEqual(before.box, after, "the window jumps once the program has come");
            }
        });
    }

    // The English window is in the page, hidden, until the German one takes its place: on no
    // frame is it shown, and the German one is, before the program has come.
    it("in a browser that asks first for German, the English window is not shown, the German one is", async () => {
        const browser = await h.launch({ language: "de-DE" });
        try {
            const page = await browser.newPage();
            page.setDefaultTimeout(h.limit);
            await page.setViewport({ width: 1600, height: 1200 });
            await page.evaluateOnNewDocument(() => {
                window.englishShown = false;
                const look = () => {
                    const english = document.querySelector('#Form0[data-shipped="en"]');
                    if (english && getComputedStyle(english).visibility !== "hidden") {
                        window.englishShown = true;
                    }
                    requestAnimationFrame(look);
                };
                new MutationObserver(look).observe(document, { childList: true, subtree: true });
                requestAnimationFrame(look);
            });
            await page.setRequestInterception(true);
            page.on("request", (request) =>
                request.url().endsWith("/self-rating.js") ? request.abort() : request.continue(),
            );
            await page.goto(t.server.url);
            const german = await page.waitForSelector('#Form0[data-shipped="de"]');
            assert.equal(
                await german.evaluate((frame) => getComputedStyle(frame).visibility),
                "visible",
            );
            assert.equal(await page.$eval("html", (root) => root.lang), "de");
            assert.equal(await page.evaluate(() => window.englishShown), false);
            await page.close();
        } finally {
            await browser.close();
        }
    });
});

describe("the focus under the mouse", () => {
    const targets = [
        ["a statement", h.control("Form2", "Label5")],
        ["the heading", h.control("Form2", "Label1")],
        ["the title", "#Form2 .title"],
    ];
    for (const [what, target] of targets) {
        it(`a click on ${what} moves the focus nowhere, not for a moment`, async () => {
            const page = await h.newPage(t.browser, t.server.url);
            const user = await h.User.of(page);
            await user.goTo("Form2");
            assert.equal(await h.focused(page), "Check1");
            await page.evaluate(() => {
                window.focusMoves = [];
                for (const type of ["focusin", "focusout"]) {
                    addEventListener(
                        type,
                        (event) => {
                            const { dataset, id } = event.target;
                            window.focusMoves.push(
                                `${type} ${dataset?.control ?? id ?? event.target}`,
                            );
                        },
                        true,
                    );
                }
            });
            await user.click(target);
            assert.deepEqual(await page.evaluate(() => window.focusMoves), []);
            assert.equal(await h.focused(page), "Check1");
            await page.close();
        });
    }
});

describe("a maximised window", () => {
    it("does not move when its title bar is dragged, and is restored where it was", async () => {
        const page = await h.newPage(t.browser, t.server.url, { width: 1000, height: 700 });
        const user = await h.User.of(page);
        await user.goTo("Form8");
        const designed = await boxOf(page, "#Form8");
        await user.click("#Form8 .maximise");
        assert.deepEqual(await boxOf(page, "#Form8"), [0, 0, 1000, 700]);
        const [x, y] = await h.centreOf(page, "#Form8 .title");
        await user.mouse("down", x, y);
        for (const step of [1, 2, 3]) {
            await user.session.send("Input.dispatchMouseEvent", {
                type: "mouseMoved",
                x: x + 20 * step,
                y: y + 15 * step,
                button: "left",
                buttons: 1,
                timestamp: user.later(0.05),
            });
        }
        await user.mouse("up", x + 60, y + 45, { after: 0.05 });
        assert.deepEqual(await boxOf(page, "#Form8"), [0, 0, 1000, 700]);
        await user.click("#Form8 .maximise");
        assert.deepEqual(await boxOf(page, "#Form8"), designed);
        await page.close();
    });
});

describe("phones", () => {
    it("in Hindi, text set larger for touch keeps the designs' line pitch", async () => {
        const browser = await h.launch({ language: "hi" });
        try {
            const page = await h.newPage(browser, t.server.url, {
                width: 390,
                height: 844,
                isMobile: true,
                hasTouch: true,
                deviceScaleFactor: 3,
            });
            const user = await h.User.of(page);
            // The designs give 16 pixels a line for every 13 pixels of type.
            const pitch = 16 / 13;
            for (const window of ["Form0", "Form1"]) {
                const lines = await page.$$eval(`#${window} .label`, (labels) =>
                    labels
                        .filter((label) => /[\u0900-\u097f]/.test(label.textContent))
                        .map((label) => {
                            const style = getComputedStyle(label);
                            return [
                                label.dataset.control,
                                parseFloat(style.fontSize),
                                parseFloat(style.lineHeight),
                            ];
                        }),
                );
                assert.ok(lines.length > 0, `${window} shows Hindi`);
                for (const [name, size, height] of lines) {
                    assert.ok(size >= 16, `${window} ${name} is set for touch: ${size} px`);
                    assert.ok(
                        height >= size * pitch - 0.01,
                        `${window} ${name}: ${height} px a line for ${size} px of type`,
                    );
                }
                if (window === "Form0") {
                    await user.tap(h.control("Form0", "Command1"));
                    await h.waitForWindow(page, "Form1");
                }
            }
        } finally {
            await browser.close();
        }
    });

    // A phone's screen is under 600 pixels on its smaller side; a tablet's is not. The start
    // window fits on either, so that only the kind of screen decides.
    const screens = [
        [600, 960, false],
        [960, 600, false],
        [599, 960, true],
        [960, 599, true],
    ];
    for (const [width, height, phone] of screens) {
        const gets = phone ? "gets" : "does not get";
        it(`a ${width}×${height} touch screen ${gets} the phone layout`, async () => {
            const page = await h.newPage(t.browser, t.server.url, {
                width,
                height,
                isMobile: true,
                hasTouch: true,
                deviceScaleFactor: 2,
            });
            const touch = await page.$eval("#Form0", (frame) => frame.classList.contains("touch"));
            assert.equal(touch, phone);
            await page.close();
        });
    }
});
