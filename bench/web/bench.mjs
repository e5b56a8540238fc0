// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// Times navigation to the start window painted whole, in headless Chromium from 127.0.0.1 with
// a cold cache (a fresh browser context for every run), beside a bare page with one button at
// the place of Get started. "Painted" is the latest render time that the browser's element
// timing reports for the window's title and every one of its controls (the pictures' images
// among them; text once its font has come), counted from the start of the navigation.
// Usage: node bench.mjs SITE [RUNS]
import { mkdtempSync, rmSync, symlinkSync, copyFileSync, mkdirSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import * as h from "../../web/tests/harness.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] ?? h.site);
const runs = Number(process.argv[3] ?? process.env.RUNS ?? 21);

const root = mkdtempSync(path.join(os.tmpdir(), "self-rating-bench-"));
symlinkSync(site, path.join(root, "app"));
mkdirSync(path.join(root, "bare"));
copyFileSync(path.join(here, "bare.html"), path.join(root, "bare/index.html"));

// Marks what is to be timed as it enters the document, before its first paint, and gathers the
// render times that the browser reports for it.
function watch() {
    window.paintTimes = [];
    new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) {
            window.paintTimes.push(entry.renderTime || entry.loadTime);
        }
    }).observe({ type: "element", buffered: true });
    new MutationObserver(() => {
        for (const element of document.querySelectorAll(
            "#Form0 .title, #Form0 .label, #Form0 button[data-control], #Form0 img")) {
            element.setAttribute("elementtiming", "paint");
        }
    }).observe(document, { childList: true, subtree: true });
}

async function paintedAfter(browser, url, expected) {
    const context = await browser.createBrowserContext();
    try {
        const page = await context.newPage();
        await page.setViewport({ width: 1600, height: 1200 });
        await page.evaluateOnNewDocument(watch);
        await page.goto(url, { waitUntil: "load" });
        await page.waitForFunction((count) => window.paintTimes.length >= count,
            { timeout: h.limit }, expected);
        return await page.evaluate(() => Math.max(...window.paintTimes));
    } finally {
        await context.close();
    }
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const server = await h.serve(root);
const browser = await h.launch();
try {
    // The start window's title, its nine labels, Get started and the three pictures.
    const programControls = 1 + 8 + 1 + 3;
    const times = { program: [], bare: [] };
    // One of each first, not counted: the browser's own start-up.
    await paintedAfter(browser, `${server.url}app/`, programControls);
    await paintedAfter(browser, `${server.url}bare/`, 1);
    for (let run = 0; run < runs; ++run) {
        times.program.push(await paintedAfter(browser, `${server.url}app/`, programControls));
        times.bare.push(await paintedAfter(browser, `${server.url}bare/`, 1));
    }
    const program = median(times.program);
    const bare = median(times.bare);
    console.log(`start window painted: median ${program.toFixed(1)} ms over ${runs} runs`);
    console.log(`bare page painted:    median ${bare.toFixed(1)} ms over ${runs} runs`);
    console.log(`ratio: ${(program / bare).toFixed(2)}`);
} finally {
    await browser.close();
    await server.stop();
    rmSync(root, { recursive: true, force: true });
}
