// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// Times navigation to the start window painted whole, in headless Chromium from 127.0.0.1 with
// a cold cache (a fresh browser context for every run), beside a bare page with one button at
// the place of Get started and a static floor: the site's own page with its scripts taken out,
// so that only its HTML, style sheet, fonts and pictures are left (where the page carries the
// start window, as the site's index.html does). "Painted" is the latest render time that the
// browser's element timing reports for the window's title and every one of its controls (the
// pictures' images among them; text once its font has come), counted from the start of the
// navigation; "ready" is when the program has taken the window over (its threshold is in the
// page), from when on it takes input. Every page is served compressed, as real hosts serve them (bench/web/serve.mjs).
// Runs take the pages in turn, in an order that rotates from run to run. With --languages, each
// site is timed in each of the languages given (a browser speaking each), side by side in the
// same runs, and each beside the first language.
// Usage: node bench.mjs [--runs N] [--languages en-US,ja,hi,bn] [SITE | NAME=SITE ...]
//        (RUNS=N also sets the runs)
import {
    mkdtempSync,
    rmSync,
    symlinkSync,
    writeFileSync,
    mkdirSync,
    readFileSync,
    readdirSync,
    copyFileSync,
} from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import * as h from "../../web/tests/harness.mjs";
import { serveCompressed } from "./serve.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const argv = process.argv.slice(2);
let runs = Number(process.env.RUNS ?? 21);
let languages = ["en-US"];
const sites = [];
for (let index = 0; index < argv.length; ++index) {
    if (argv[index] === "--runs") {
        runs = Number(argv[++index]);
    } else if (argv[index] === "--languages") {
        languages = argv[++index].split(",");
    } else if (/^\d+$/.test(argv[index])) {
        runs = Number(argv[index]);
    } else {
        const [name, folder] = argv[index].includes("=")
            ? argv[index].split(/=(.*)/s)
            : ["program", argv[index]];
        sites.push({ name, folder: path.resolve(folder) });
    }
}
if (sites.length === 0) {
    sites.push({ name: "program", folder: path.resolve(h.site) });
}

const root = mkdtempSync(path.join(os.tmpdir(), "self-rating-bench-"));
const folders = {};
for (const [index, site] of sites.entries()) {
    site.path = `site${index}`;
    folders[site.path] = site.folder;
}
mkdirSync(path.join(root, "bare"));
copyFileSync(path.join(here, "bare.html"), path.join(root, "bare/index.html"));
folders.bare = path.join(root, "bare");

// The floor: the last site's page as static HTML, every script out of it, beside its files.
const floorSite = [...sites]
    .reverse()
    .find((site) =>
        readFileSync(path.join(site.folder, "index.html"), "utf8").includes('id="Form0"'),
    );
if (floorSite) {
    const floor = path.join(root, "floor");
    mkdirSync(floor);
    for (const name of readdirSync(floorSite.folder)) {
        if (
            name !== "index.html" &&
            !name.startsWith("self-rating.") &&
            name !== "sw.js" &&
            name !== "loader.js"
        ) {
            symlinkSync(path.join(floorSite.folder, name), path.join(floor, name));
        }
    }
    const page = readFileSync(path.join(floorSite.folder, "index.html"), "utf8")
        .replace(/<script\b[^>]*>[\s\S]*?<\/script>\s*/g, "")
        .replace(/<link rel="(?:preload|modulepreload)"[^>]*self-rating\.[^>]*>\s*/g, "");
    writeFileSync(path.join(floor, "index.html"), page);
    folders.floor = floor;
}

// Marks what is to be timed as it enters the document, before its first paint, and gathers the
// render times that the browser reports for it, and when the program takes the window over: the
// page's own window has the focus on Get started before the program has come.
function watch() {
    window.paintTimes = [];
    window.readyTime = null;
    new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) {
            window.paintTimes.push(entry.renderTime || entry.loadTime);
        }
    }).observe({ type: "element", buffered: true });
    const mark = () => {
        if (window.readyTime === null && document.getElementById("threshold")) {
            window.readyTime = performance.now();
        }
        for (const element of document.querySelectorAll(
            "#Form0 .title, #Form0 .label, #Form0 button[data-control], #Form0 img",
        )) {
            element.setAttribute("elementtiming", "paint");
        }
    };
    new MutationObserver(mark).observe(document, { childList: true, subtree: true });
}

async function timed(browser, url, expected, program) {
    const context = await browser.createBrowserContext();
    try {
        const page = await context.newPage();
        await page.setViewport({ width: 1600, height: 1200 });
        await page.evaluateOnNewDocument(watch);
        await page.goto(url, { waitUntil: "load" });
        await page.waitForFunction(
            (count, ready) =>
                window.paintTimes.length >= count && (!ready || window.readyTime !== null),
            { timeout: h.limit },
            expected,
            program,
        );
        return await page.evaluate(() => ({
            painted: Math.max(...window.paintTimes),
            ready: window.readyTime,
        }));
    } finally {
        await context.close();
    }
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const quartiles = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const at = (share) => sorted[Math.round(share * (sorted.length - 1))];
    return [at(0.25), at(0.75)];
};

const server = await serveCompressed(folders);
const browsers = new Map();
for (const language of languages) {
    browsers.set(language, await h.launch({ language }));
}
const browser = browsers.get(languages[0]);
const load = [os.loadavg()[0]];
try {
    // The start window's title, its nine labels, Get started and the three pictures.
    const programControls = 1 + 8 + 1 + 3;
    const pages = [
        { name: "bare", path: "bare", expected: 1, program: false },
        ...(folders.floor
            ? [{ name: "static floor", path: "floor", expected: programControls, program: false }]
            : []),
        ...sites.flatMap((site) =>
            languages.map((language, index) => ({
                name: languages.length > 1 ? `${site.name} ${language}` : site.name,
                path: site.path,
                expected: programControls,
                program: true,
                browser: browsers.get(language),
                first: index === 0 ? null : `${site.name} ${languages[0]}`,
            })),
        ),
    ];
    for (const page of pages) {
        page.painted = [];
        page.ready = [];
        page.browser ??= browser;
        // One of each first, not counted: the browser's own start-up.
        await timed(page.browser, `${server.url}${page.path}/`, page.expected, page.program);
    }
    for (let run = 0; run < runs; ++run) {
        for (let turn = 0; turn < pages.length; ++turn) {
            const page = pages[(run + turn) % pages.length];
            const { painted, ready } = await timed(
                page.browser,
                `${server.url}${page.path}/`,
                page.expected,
                page.program,
            );
            page.painted.push(painted);
            if (page.program) {
                page.ready.push(ready);
            }
        }
    }
    load.push(os.loadavg()[0]);
    const bare = median(pages[0].painted);
    const floor = folders.floor ? median(pages[1].painted) : null;
    console.log(
        `${runs} runs of each page, interleaved; load average ${load[0].toFixed(1)} at the` +
            ` start and ${load[1].toFixed(1)} at the end, on ${os.cpus().length} cores`,
    );
    const many = languages.length > 1;
    console.log(
        "| page | painted (median) | quartiles | ratio to bare |" +
            (floor ? " ratio to floor |" : "") +
            (many ? ` ratio to ${languages[0]} |` : "") +
            " ready (median) |",
    );
    console.log("|---|---|---|---|" + (floor ? "---|" : "") + (many ? "---|" : "") + "---|");
    for (const page of pages) {
        const painted = median(page.painted);
        const [low, high] = quartiles(page.painted);
        const first = page.first && pages.find((other) => other.name === page.first);
        const toFirst = first ? (painted / median(first.painted)).toFixed(2) : "–";
        console.log(
            `| ${page.name} | ${painted.toFixed(1)} ms | ${low.toFixed(1)}–${high.toFixed(1)} ms` +
                ` | ${(painted / bare).toFixed(2)} |` +
                (floor ? ` ${(painted / floor).toFixed(2)} |` : "") +
                (many ? ` ${toFirst} |` : "") +
                ` ${page.program ? median(page.ready).toFixed(1) + " ms" : "–"} |`,
        );
    }
} finally {
    for (const each of browsers.values()) {
        await each.close();
    }
    await server.stop();
    rmSync(root, { recursive: true, force: true });
}
