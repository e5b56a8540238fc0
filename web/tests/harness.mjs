// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// What every browser test shares: the built site served on 127.0.0.1, Debian's Chromium driven
// headless, and ways to wait for what a user would see. Nothing here waits a fixed time: every
// wait polls for a condition, with a generous limit for a loaded machine.
import { spawn, execFileSync } from "node:child_process";
import { createRequire } from "node:module";
import { existsSync, readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { after, before } from "node:test";
import puppeteer from "puppeteer-core";

const here = path.dirname(fileURLToPath(import.meta.url));
export const site = process.env.SELF_RATING_SITE ?? path.join(here, "../../build/web/site");
export const limit = 60_000;

// Serves the site with Python's own server on a port of the system's choosing; resolves to the
// address once the server says it is listening.
export function serve(directory = site) {
    if (directory === site && !existsSync(path.join(directory, "index.html"))) {
        throw new Error(`no site in ${directory}: run tools/web first`);
    }
    const server = spawn(
        "python3",
        ["-u", "-m", "http.server", "--bind", "127.0.0.1", "--directory", directory, "0"],
        { stdio: ["ignore", "pipe", "ignore"] },
    );
    return new Promise((resolve, reject) => {
        let output = "";
        server.stdout.on("data", (chunk) => {
            output += chunk;
            const port = /port (\d+)/.exec(output);
            if (port) {
                const stopped = new Promise((done) => server.once("exit", done));
                resolve({
                    url: `http://127.0.0.1:${port[1]}/`,
                    stop: () => {
                        server.kill();
                        return stopped;
                    },
                });
            }
        });
        server.once("exit", (code) => reject(new Error(`the server ended with ${code}`)));
    });
}

export function chromiumPath() {
    if (process.env.CHROMIUM) {
        return process.env.CHROMIUM;
    }
    return execFileSync("sh", ["-c", "command -v chromium || command -v chromium-browser"])
        .toString()
        .trim();
}

// A browser of its own, with a fresh profile, speaking the given language: headless Chromium
// takes the languages it offers pages from --accept-lang, and its own from --lang. Scroll bars
// take room in the page as on a desktop only where asked for (puppeteer hides them).
export async function launch({ language = "en-US", scrollBars = false } = {}) {
    const args = [
        `--lang=${language}`,
        `--accept-lang=${language}`,
        "--disable-gpu",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        "--no-first-run",
        "--disable-features=Translate",
    ];
    // Chromium's sandbox refuses to start as root; the project's users are not root.
    if (process.getuid?.() === 0) {
        args.push("--no-sandbox");
    }
    return puppeteer.launch({
        executablePath: chromiumPath(),
        headless: true,
        args,
        env: { ...process.env, LANGUAGE: language },
        protocolTimeout: limit,
        ignoreDefaultArgs: scrollBars ? ["--hide-scrollbars"] : [],
    });
}

// The page as it would be without the start window that index.html brings: the program then
// builds its own, as it does every other window.
export async function withoutShippedWindow(page) {
    await page.setRequestInterception(true);
    page.on("request", async (request) => {
        const url = new URL(request.url());
        if (request.resourceType() !== "document" || !url.pathname.endsWith("/")) {
            request.continue();
            return;
        }
        const response = await fetch(url);
        const body = (await response.text()).replace(
            /(<main id="desktop">)[\s\S]*?(<\/main>)/,
            "$1$2",
        );
        request.respond({ status: 200, contentType: "text/html; charset=utf-8", body });
    });
}

// What a test file shares: the site served (by serve, given no server of its own), and one
// browser (unless browser is false) in the given language, started before the file's first test
// and ended after its last. make, if given, runs before the server starts (to make what it
// serves); prepare runs once the browser is there, with the same object, for what else the
// file's tests share (a page that one pass runs through); finish runs after both have ended.
// The object's server and browser are there from the first test on.
export function setUp({
    browser = true,
    language,
    serve: serveSite = serve,
    make,
    prepare,
    finish,
} = {}) {
    const shared = {};
    before(async () => {
        await make?.(shared);
        shared.server = await serveSite();
        if (browser) {
            shared.browser = await launch({ language });
        }
        await prepare?.(shared);
    });
    after(async () => {
        await shared.browser?.close();
        await shared.server?.stop();
        await finish?.(shared);
    });
    return shared;
}

export async function newPage(browser, url, viewport = { width: 1600, height: 1200 }) {
    const page = await browser.newPage();
    page.setDefaultTimeout(limit);
    await page.setViewport(viewport);
    await page.goto(url);
    await waitForWindow(page, "Form0");
    return page;
}

// The names of the windows in the page: one, between any two events.
export function windows(page) {
    return page.$$eval("[data-window]", (frames) => frames.map((frame) => frame.dataset.window));
}

// Whether the program has come and taken the start window over from the page's own (a function
// for the page: page.evaluate or page.waitForFunction).
export const programHasCome = () =>
    window.selfRatingEarlyInput === undefined && document.getElementById("threshold") !== null;

export async function waitForWindow(page, name) {
    await page.waitForFunction(
        (wanted) => {
            const frames = document.querySelectorAll("[data-window]");
            // A window that opens in place of another takes the focus from the page a moment later.
            return (
                frames.length === 1 &&
                frames[0].dataset.window === wanted &&
                document.activeElement !== document.getElementById("desktop")
            );
        },
        { timeout: limit },
        name,
    );
}

// The page says the program has ended, and its button to start again has the focus.
export async function waitForEnd(page) {
    await page.waitForFunction(
        () =>
            document.querySelectorAll("[data-window]").length === 0 &&
            document.querySelector(".ended button") !== null &&
            document.activeElement === document.querySelector(".ended button"),
        { timeout: limit },
    );
}

export function control(window, name) {
    return `#${window} [data-control="${name}"]`;
}

export function focused(page) {
    return page.evaluate(() => {
        const element = document.activeElement;
        return element?.closest("[data-control]")?.dataset.control ?? null;
    });
}

export function checked(page, window, name) {
    return page.$eval(control(window, name), (box) => box.checked);
}

export function level(page) {
    return page.$eval(control("Form8", "Text1"), (box) => box.value);
}

// The place of an element in CSS pixels: the window's client area's on the page, or a control's
// within its client area.
export function placeOf(page, selector) {
    return page.$eval(selector, (element) => {
        const box = element.getBoundingClientRect();
        const client = element.closest(".client");
        if (!client || client === element) {
            return [box.left + scrollX, box.top + scrollY, box.width, box.height].map(Math.round);
        }
        const origin = client.getBoundingClientRect();
        return [box.left - origin.left, box.top - origin.top, box.width, box.height].map(
            Math.round,
        );
    });
}

// The places of every control of a window within its client area, by name, in one look.
export function placesOf(page, window) {
    return page.$eval(`#${window} .client`, (client) => {
        const origin = client.getBoundingClientRect();
        const places = {};
        for (const control of client.querySelectorAll("[data-control]")) {
            const box = control.getBoundingClientRect();
            places[control.dataset.control] = [
                box.left - origin.left,
                box.top - origin.top,
                box.width,
                box.height,
            ].map(Math.round);
        }
        return places;
    });
}

const keyCodes = {
    " ": ["Space", 32],
    Enter: ["Enter", 13],
    Tab: ["Tab", 9],
    Escape: ["Escape", 27],
    x: ["KeyX", 88],
};
const keyTexts = { " ": " ", Enter: "\r", x: "x" };

// A user at the keyboard, the mouse and the touch screen. Input goes through the browser's
// DevTools protocol with the times of a clock of the user's own, so that the rules that depend
// on the time between two presses are tested on exactly the times given, however busy the
// machine is. Each action comes a second after the one before unless told otherwise.
export class User {
    static async of(page) {
        const user = new User();
        user.page = page;
        user.session = await page.createCDPSession();
        user.time = Date.now() / 1000;
        return user;
    }

    later(seconds) {
        this.time += seconds;
        return this.time;
    }

    async key(type, name, { after = 1, repeat = false, shift = false } = {}) {
        const [code, keyCode] = keyCodes[name];
        const text = type === "down" ? keyTexts[name] : undefined;
        await this.session.send("Input.dispatchKeyEvent", {
            type: type === "down" ? (text ? "keyDown" : "rawKeyDown") : "keyUp",
            key: name,
            code,
            windowsVirtualKeyCode: keyCode,
            text,
            unmodifiedText: text,
            autoRepeat: repeat,
            modifiers: shift ? 8 : 0,
            timestamp: this.later(after),
        });
    }

    async press(name, { after = 1, shift = false } = {}) {
        await this.key("down", name, { after, shift });
        await this.key("up", name, { after: 0.03, shift });
    }

    async mouse(type, x, y, { after = 1, clickCount = 1 } = {}) {
        await this.session.send("Input.dispatchMouseEvent", {
            type: type === "down" ? "mousePressed" : "mouseReleased",
            x,
            y,
            button: "left",
            buttons: type === "down" ? 1 : 0,
            clickCount,
            timestamp: this.later(after),
        });
    }

    async clickAt(x, y, { after = 1, clickCount = 1 } = {}) {
        await this.mouse("down", x, y, { after, clickCount });
        await this.mouse("up", x, y, { after: 0.03, clickCount });
    }

    async click(selector, options) {
        const [x, y] = await centreOf(this.page, selector);
        await this.clickAt(x, y, options);
    }

    async tap(selector, { after = 1 } = {}) {
        const [x, y] = await centreOf(this.page, selector);
        const point = [{ x, y, radiusX: 4, radiusY: 4, force: 1, id: 1 }];
        await this.session.send("Input.dispatchTouchEvent", {
            type: "touchStart",
            touchPoints: point,
            timestamp: this.later(after),
        });
        await this.session.send("Input.dispatchTouchEvent", {
            type: "touchEnd",
            touchPoints: [],
            timestamp: this.later(0.05),
        });
    }

    // Opens the window that a click on a control leads to.
    async clickTo(window, name, next) {
        await this.click(control(window, name));
        await waitForWindow(this.page, next);
    }

    // From the start window to the given window: every box ticked on the pages before it, and
    // none on the last page for the result window.
    async goTo(name) {
        await this.clickTo("Form0", "Command1", "Form1");
        if (name === "Form8") {
            await this.clickTo("Form1", "Cmd1", "Form8");
            return;
        }
        for (let stage = 1; `Form${stage}` !== name; ++stage) {
            await this.tickAll(`Form${stage}`);
            await this.clickTo(`Form${stage}`, "Cmd1", `Form${stage + 1}`);
        }
    }

    // Ticks every box of the page that is still clear.
    async tickAll(window) {
        const boxes = await this.page.$$eval(
            `#${window} input[type=checkbox]:not(:checked)`,
            (found) => found.map((box) => box.dataset.control),
        );
        for (const box of boxes) {
            await this.click(control(window, box));
        }
    }
}

// The centre of a control in the viewport, scrolled into it first where the page is taller, as a
// user would scroll.
export function centreOf(page, selector) {
    return page.$eval(selector, (element) => {
        element.scrollIntoView({ block: "nearest", inline: "nearest" });
        const box = element.getBoundingClientRect();
        return [box.left + box.width / 2, box.top + box.height / 2];
    });
}

export const axeSource = createRequire(import.meta.url).resolve("axe-core/axe.min.js");

// The page's double-click interval (milliseconds) and distance (pixels), as the program is built
// with them.
export const doubleClick = JSON.parse(readFileSync(path.join(here, "../doubleclick.json"), "utf8"));

// An event awaited as a promise: fails once the time is up if the event has not come, so that
// a test waiting for one never hangs.
export function within(promise, what, time = limit) {
    let timer;
    const expired = new Promise((resolve, reject) => {
        timer = setTimeout(() => reject(new Error(`timed out waiting for ${what}`)), time);
    });
    return Promise.race([promise, expired]).finally(() => clearTimeout(timer));
}
