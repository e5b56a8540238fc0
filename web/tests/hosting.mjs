// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// What the tests of the site under a host's headers share: a server that sends the headers given,
// and a whole pass that counts every violation of the page's security policy as the browser
// reports it to the page (securitypolicyviolation), with the page's own errors.
import assert from "node:assert/strict";
import http from "node:http";
import net from "node:net";
import { readFile, stat } from "node:fs/promises";
import path from "node:path";
import { it } from "node:test";
import puppeteer from "puppeteer-core";
import * as h from "./harness.mjs";
import { outcome, pages } from "./designs.mjs";

// The policy of a strict host (no hashes, no nonces), and the same with Trusted Types required.
export const strictPolicy =
    "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; " +
    "style-src 'self'; img-src 'self' data:; font-src 'self'; connect-src 'self'; " +
    "worker-src 'self'; manifest-src 'self'";
export const trustedTypesPolicy = `${strictPolicy}; require-trusted-types-for 'script'`;

const types = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".woff2": "font/woff2",
    ".ico": "image/x-icon",
    ".gif": "image/gif",
    ".png": "image/png",
    ".txt": "text/plain; charset=utf-8",
    ".json": "application/json",
};

// Serves the site with every file's own type and the headers given, on a port of the system's
// choosing.
export async function serveWithHeaders(headers, directory = h.site) {
    const server = http.createServer(async (request, response) => {
        let name = decodeURIComponent(new URL(request.url, "http://host").pathname);
        if (name.endsWith("/")) {
            name += "index.html";
        }
        const file = path.join(directory, path.normalize(name));
        try {
            if (!file.startsWith(directory) || !(await stat(file)).isFile()) {
                throw new Error("not a file");
            }
            const body = await readFile(file);
            response.writeHead(200, {
                ...headers,
                "Content-Type": types[path.extname(file)] ?? "application/octet-stream",
            });
            response.end(body);
        } catch {
            response.writeHead(404, headers);
            response.end();
        }
    });
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        stop: () =>
            new Promise((resolve) => {
                server.closeAllConnections();
                server.close(resolve);
            }),
    };
}

// Every violation of the policy that the browser reports to the page, in every document the page
// loads, and every error the page's scripts throw; and a promise that fails at the first of them,
// so that a wait for a window that a violation keeps away fails at once and says why.
async function watchPolicy(page) {
    const seen = [];
    let fail;
    const violated = new Promise((resolve, reject) => {
        fail = reject;
    });
    violated.catch(() => {});
    const note = (violation) => {
        seen.push(violation);
        fail(new Error(`the page broke its policy: ${seen.join("; ")}`));
    };
    await page.exposeFunction("selfRatingViolation", note);
    await page.evaluateOnNewDocument(() => {
        document.addEventListener(
            "securitypolicyviolation",
            (event) => {
                window.selfRatingViolation(
                    `${event.effectiveDirective}: ${event.blockedURI} at ` +
                        `${event.sourceFile}:${event.lineNumber} (${event.sample})`,
                );
            },
            true,
        );
    });
    page.on("pageerror", (error) => note(`error: ${error.message}`));
    return { seen, violated };
}

// A whole pass on a desktop in English, by clicks: the start window, every page with every box
// ticked, the result window's level, Again, then no box ticked, Exit, the page that says the
// program has ended and its button that starts it again; a window minimised and brought back on
// the way. Then the service worker in control of a reload. Nothing violates the policy.
export async function passUnderPolicy(browser, url) {
    const page = await browser.newPage();
    page.setDefaultTimeout(h.limit);
    await page.setViewport({ width: 1600, height: 1200 });
    const { seen: violations, violated } = await watchPolicy(page);
    await page.goto(url);
    await Promise.race([h.waitForWindow(page, "Form0"), violated]);
    const user = await h.User.of(page);
    await user.clickTo("Form0", "Command1", "Form1");
    await user.click("#Form1 .minimise");
    await page.waitForSelector("#taskbar .task");
    await user.click("#taskbar .task");
    await page.waitForFunction(
        () =>
            !document.getElementById("Form1").hidden && document.getElementById("taskbar") === null,
    );
    for (const [index, design] of pages.entries()) {
        const stage = index + 1;
        await user.tickAll(`Form${stage}`);
        const next = outcome(stage, design.boxes).next ?? "Form8";
        await user.clickTo(`Form${stage}`, "Cmd1", next);
        if (next === "Form8") {
            assert.equal(await h.level(page), outcome(stage, design.boxes).level);
            break;
        }
    }
    await user.clickTo("Form8", "Cmd2", "Form1");
    await user.clickTo("Form1", "Cmd1", "Form8");
    assert.equal(await h.level(page), outcome(1, 0).level);
    await user.click(h.control("Form8", "Cmd1"));
    await h.waitForEnd(page);
    await Promise.all([page.waitForNavigation(), user.click(".ended button")]);
    await h.waitForWindow(page, "Form0");
    // The worker is registered as the page loads: what kept it from that is told here.
    assert.deepEqual(violations, []);
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await page.reload();
    await h.waitForWindow(page, "Form0");
    assert.equal(
        await page.evaluate(() => navigator.serviceWorker.controller !== null),
        true,
        "the service worker answers the reload",
    );
    assert.deepEqual(violations, []);
    await page.close();
}

// The start window in a language of its own face, on a phone: the program builds the window
// (the page's English one is set aside), adds the language's face and is tapped into page 1.
export async function phoneUnderPolicy(browser, url) {
    const page = await browser.newPage();
    page.setDefaultTimeout(h.limit);
    await page.setViewport({ width: 390, height: 844, hasTouch: true, isMobile: true });
    const { seen: violations, violated } = await watchPolicy(page);
    await page.goto(url);
    await Promise.race([h.waitForWindow(page, "Form0"), violated]);
    const user = await h.User.of(page);
    await user.tap(h.control("Form0", "Command1"));
    await h.waitForWindow(page, "Form1");
    assert.equal(
        await page.evaluate(async () => {
            await document.fonts.ready;
            return [...document.fonts].some(
                (face) => face.family.includes("Self-rating Script") && face.status === "loaded",
            );
        }),
        true,
        "the language's own face is loaded",
    );
    assert.deepEqual(violations, []);
    await page.close();
}

// A shipped configuration with one of its lines changed, which must be there as it is.
export function changed(text, from, to) {
    assert.ok(text.includes(from), `the shipped configuration has ${from}`);
    return text.replace(from, to);
}

// A port of the loopback that nothing listens on, for a server of the tests' own.
export function freePort() {
    return new Promise((resolve, reject) => {
        const probe = net.createServer();
        probe.once("error", reject);
        probe.listen(0, "127.0.0.1", () => {
            const { port } = probe.address();
            probe.close(() => resolve(port));
        });
    });
}

// Resolves once the server at url answers; fails, saying why, if it ends first (exited resolves
// when it does) or does not answer within the tests' limit.
export async function untilServing(url, exited, why) {
    const deadline = Date.now() + h.limit;
    for (;;) {
        const ended = await Promise.race([
            exited.then(() => true),
            fetch(url).then(
                () => false,
                () => null,
            ),
        ]);
        if (ended) {
            throw new Error(why());
        }
        if (ended === false) {
            return;
        }
        if (Date.now() > deadline) {
            throw new Error(`nothing answered at ${url}`);
        }
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
}

// The headers that a host's shipped configuration sends, file by kind of file: its type, how
// long a browser may keep it, whether it comes compressed, and the site's own headers on each;
// built is a file that the test has added with a name that carries the build.
export function describeHeaders(url, policy, built) {
    const script = ["application/javascript", "text/javascript"];
    const files = [
        ["", ["text/html"], "no-cache", true],
        ["index.html", ["text/html"], "no-cache", true],
        ["sw.js", script, "no-cache", true],
        ["start.js", script, "no-cache", true],
        ["start.css", ["text/css"], "no-cache", true],
        ["self-rating.wasm", ["application/wasm"], "no-cache", true],
        ["manifest.webmanifest", ["application/manifest+json"], "no-cache", true],
        ["fonts/LiberationSans-Regular.woff2", ["font/woff2"], "no-cache", false],
        ["catalogues/de.json", ["application/json"], "no-cache", true],
        [built, ["font/woff2"], "public, max-age=31536000, immutable", false],
    ];
    for (const [file, types, caching, compressed] of files) {
        it(`sends /${file} as ${types.join(" or ")}, ${caching}, with the site's headers`, async () => {
            const response = await fetch(url() + file, { headers: { "Accept-Encoding": "gzip" } });
            assert.equal(response.status, 200);
            assert.ok(
                types.includes(response.headers.get("content-type").split(";")[0]),
                response.headers.get("content-type"),
            );
            assert.equal(response.headers.get("cache-control"), caching);
            assert.equal(response.headers.get("content-security-policy"), policy);
            assert.equal(response.headers.get("x-content-type-options"), "nosniff");
            assert.equal(response.headers.get("referrer-policy"), "no-referrer");
            if (file !== built) {
                assert.equal(response.headers.get("content-encoding"), compressed ? "gzip" : null);
            }
        });
    }

    it("lets no browser keep the answer for a file that is not there", async () => {
        const response = await fetch(url() + "fonts/none.0123abcd.woff2");
        assert.equal(response.status, 404);
        assert.equal(response.headers.get("cache-control"), null);
        assert.equal(response.headers.get("content-security-policy"), policy);
    });
}

// In Firefox (ESR, driven through WebDriver BiDi): the program starts, Get started opens page 1
// and the service worker registers, with no violation of the policy.
export async function firefoxUnderPolicy(url) {
    const browser = await puppeteer.launch({
        browser: "firefox",
        headless: true,
        executablePath: process.env.FIREFOX ?? "/usr/bin/firefox-esr",
        protocolTimeout: h.limit,
    });
    try {
        const page = await browser.newPage();
        page.setDefaultTimeout(h.limit);
        await page.evaluateOnNewDocument(() => {
            window.selfRatingViolations = [];
            document.addEventListener(
                "securitypolicyviolation",
                (event) => {
                    window.selfRatingViolations.push(
                        `${event.effectiveDirective}: ${event.blockedURI}` +
                            ` at ${event.sourceFile}:${event.lineNumber} (${event.sample})`,
                    );
                },
                true,
            );
        });
        const errors = [];
        page.on("pageerror", (error) => errors.push(`error: ${error.message}`));
        // Each wait ends at the first violation too, which then fails the test and says what.
        const violations = async () => [
            ...(await page.evaluate(() => window.selfRatingViolations)),
            ...errors,
        ];
        await page.goto(url);
        await page.waitForFunction(
            () =>
                (window.selfRatingEarlyInput === undefined &&
                    document.activeElement?.dataset.control === "Command1") ||
                window.selfRatingViolations.length > 0,
        );
        assert.deepEqual(await violations(), []);
        await page.click(h.control("Form0", "Command1"));
        await page.waitForFunction(
            () =>
                document.activeElement?.closest("#Form1") !== null ||
                window.selfRatingViolations.length > 0,
        );
        assert.deepEqual(await violations(), []);
        await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
        assert.deepEqual(await violations(), []);
    } finally {
        await browser.close();
    }
}

// Get started pressed on the page's own start window before the program has come (its script
// held back until then): the press is kept by the page's first script and, once the program has
// come, opens page 1, once; nothing violates the policy. In another language than English, the
// window pressed is the one in its own words that the page's first script has put in the place of
// the English one (the catalogue's `shipped` language tag).
export async function earlyPressUnderPolicy(browser, url, shipped = "en") {
    // A context of its own, where no service worker of an earlier visit answers for the server.
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    page.setDefaultTimeout(h.limit);
    await page.setViewport({ width: 1600, height: 1200 });
    const { seen: violations, violated } = await watchPolicy(page);
    await page.evaluateOnNewDocument(() => {
        window.windowsOpened = [];
        new MutationObserver((records) => {
            for (const node of records.flatMap((record) => [...record.addedNodes])) {
                if (node.dataset?.window) {
                    const { shipped } = node.dataset;
                    window.windowsOpened.push(
                        node.dataset.window + (shipped ? ` (${shipped})` : ""),
                    );
                }
            }
        }).observe(document, { childList: true, subtree: true });
    });
    let asked;
    const program = new Promise((resolve) => {
        asked = resolve;
    });
    await page.setRequestInterception(true);
    page.on("request", (request) =>
        new URL(request.url()).pathname === "/self-rating.js" ? asked(request) : request.continue(),
    );
    page.goto(url, { waitUntil: "load" }).catch(() => {});
    const script = await Promise.race([
        h.within(program, "the program's script asked for"),
        violated,
    ]);
    await Promise.race([
        page.waitForSelector(`#Form0[data-shipped="${shipped}"]`, { visible: true }),
        violated,
    ]);
    const user = await h.User.of(page);
    await user.click(h.control("Form0", "Command1"));
    await user.click(h.control("Form0", "Command1"), { after: 0.4 });
    assert.deepEqual(
        await page.evaluate(() => [
            window.selfRatingEarlyInput?.events.length > 0,
            document.getElementById("Form0").hasAttribute("data-shipped"),
        ]),
        [true, true],
        "the presses are kept, and the program has not come",
    );
    await script.continue();
    await Promise.race([h.waitForWindow(page, "Form1"), violated]);
    // The page's own windows (the English one, then the one in its place), then page 1: the
    // program built no start window of its own.
    assert.deepEqual(await page.evaluate(() => window.windowsOpened), [
        "Form0 (en)",
        ...(shipped === "en" ? [] : [`Form0 (${shipped})`]),
        "Form1",
    ]);
    assert.deepEqual(violations, []);
    await context.close();
}
