// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// The start window that the page brings, with the program's WebAssembly held back until the test
// lets it come: the focus is on Get started from the first, as in the window that the program
// opens; Tab and Shift+Tab move it round the window in the designed order at once, never out of
// the page; a click on a picture gives it the focus. Once the program has come, it has taken
// the same window over with the focus on the same control, and Tab, Shift+Tab and Space act on
// from there as ever.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { startWindow, pages } from "./designs.mjs";
import * as h from "./harness.mjs";

const t = h.setUp();
const order = startWindow.tabOrder;
const [getStarted] = order;

// A page of a context of its own (an empty cache), whose WebAssembly is answered only once the
// test releases it.
async function openHeld(browser = t.browser) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    page.setDefaultTimeout(h.limit);
    await page.setViewport({ width: 1600, height: 1200 });
    let release;
    const released = new Promise((done) => (release = done));
    await page.setRequestInterception(true);
    page.on("request", async (request) => {
        if (new URL(request.url()).pathname.endsWith("/self-rating.wasm")) {
            await released;
        }
        request.continue();
    });
    page.goto(t.server.url, { waitUntil: "load" }).catch(() => {});
    await page.waitForSelector(h.control("Form0", getStarted));
    const user = await h.User.of(page);
    return { context, page, user, release };
}

async function expectFocus(page, name, what) {
    try {
        await page.waitForFunction(
            (selector) => document.activeElement === document.querySelector(selector),
            { timeout: h.limit },
            h.control("Form0", name),
        );
    } catch {
        assert.fail(`${what}: the focus is on ${await h.focused(page)}, not on ${name}`);
    }
}

// Where each way of moving the focus before the program has come leaves it.
const cases = [
    { name: "nothing pressed", before: [], focus: getStarted },
    { name: "Tab", before: ["Tab"], focus: order[1] },
    {
        name: "Tab round the whole window and once more",
        before: order.map(() => "Tab").concat("Tab"),
        focus: order[1],
    },
    { name: "Shift+Tab", before: ["shift+Tab"], focus: order.at(-1) },
    { name: "Tab twice, then Shift+Tab", before: ["Tab", "Tab", "shift+Tab"], focus: order[1] },
    { name: "a click on the last picture of the order", click: order.at(-1), focus: order.at(-1) },
];

describe("before the program has come", { concurrency: true }, () => {
    for (const test of cases) {
        it(`${test.name}: the focus stays where it was put, and the keys act on`, async () => {
            const { context, page, user, release } = await openHeld();
            try {
                await expectFocus(page, getStarted, "as the page loads");
                for (const key of test.before ?? []) {
                    await user.press("Tab", { shift: key === "shift+Tab" });
                }
                if (test.click) {
                    await user.click(h.control("Form0", test.click));
                }
                await expectFocus(page, test.focus, "before the program");
                assert.equal(
                    await page.evaluate(h.programHasCome),
                    false,
                    "the program had not come",
                );
                // The same element will hold the focus once the program has taken the window over.
                await page.$eval(h.control("Form0", test.focus), (element) => {
                    element.dataset.putBefore = "";
                });

                release();
                await page.waitForFunction(h.programHasCome);
                assert.deepEqual(await h.windows(page), ["Form0"]);
                await expectFocus(page, test.focus, "once the program has come");
                assert.equal(
                    await page.evaluate(() => "putBefore" in document.activeElement.dataset),
                    true,
                    "the program took over the same element",
                );

                const at = order.indexOf(test.focus);
                const next = order[(at + 1) % order.length];
                await user.press("Tab");
                await expectFocus(page, next, "Tab once the program has come");
                await user.press("Tab", { shift: true });
                await expectFocus(page, test.focus, "Shift+Tab once the program has come");
                for (let step = at; step % order.length !== 0; ++step) {
                    await user.press("Tab");
                }
                await expectFocus(page, getStarted, "Tab on to Get started");
                await user.press(" ");
                await h.waitForWindow(page, "Form1");
                const [firstBox] = pages[0].tabOrder;
                assert.equal(await h.focused(page), firstBox);
                await user.press(" ");
                await page.waitForFunction(
                    (selector) => document.querySelector(selector).checked,
                    {},
                    h.control("Form1", firstBox),
                );
            } finally {
                await context.close();
            }
        });
    }
});

// In another language the page's window in the language's words takes the English one's place
// before the program has come: the focus is on its Get started as in English, and Tab goes on
// from there in its own window.
describe("before the program has come, in another language", () => {
    it("the window in the language's words has the focus, and Tab moves it round", async () => {
        const browser = await h.launch({ language: "ja" });
        try {
            const { page, user, release } = await openHeld(browser);
            await page.waitForSelector('#Form0[data-shipped="ja"]');
            await expectFocus(page, getStarted, "once the window in Japanese is in");
            await user.press("Tab");
            await expectFocus(page, order[1], "Tab before the program");
            await user.press("Tab", { shift: true });
            await expectFocus(page, getStarted, "Shift+Tab before the program");
            assert.equal(await page.evaluate(h.programHasCome), false, "the program had not come");
            release();
            await page.waitForFunction(h.programHasCome);
            await expectFocus(page, getStarted, "once the program has come");
            await user.press(" ");
            await h.waitForWindow(page, "Form1");
        } finally {
            await browser.close();
        }
    });
});
