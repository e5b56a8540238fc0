// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// The browser's languages choose the program's: each language it speaks, Arabic mirrored, and
// English for one it does not. The texts are held to the same catalogues as the desktop's.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { after, before, describe, it } from "node:test";
import * as h from "./harness.mjs";
import { allWindows, pixels } from "./designs.mjs";

const translations = path.join(path.dirname(fileURLToPath(import.meta.url)), "../../translations");
const entities = { amp: "&", apos: "'", quot: '"', lt: "<", gt: ">" };
const decode = (text) => text.replace(/&#x([0-9a-f]+);/gi, (_, hex) => String.fromCodePoint(parseInt(hex, 16)))
    .replace(/&#(\d+);/g, (_, decimal) => String.fromCodePoint(Number(decimal)))
    .replace(/&(\w+);/g, (_, name) => entities[name]);

// A catalogue's translations by context and source text.
function catalogue(language) {
    const ts = readFileSync(path.join(translations, `self-rating_${language}.ts`), "utf8");
    const texts = new Map();
    for (const [, context, body] of ts.matchAll(/<context>\s*<name>(.*?)<\/name>([\s\S]*?)<\/context>/g)) {
        for (const [, source, translation] of body.matchAll(
            /<source>([\s\S]*?)<\/source>[\s\S]*?<translation>([\s\S]*?)<\/translation>/g)) {
            texts.set(`${context}\n${decode(source)}`, decode(translation));
        }
    }
    return texts;
}

let server;
before(async () => {
    server = await h.serve();
});
after(() => server?.stop());

// The texts a window shows, by control, and its title.
function textsOf(page, window) {
    return page.$eval(`#${window}`, (frame) => {
        const texts = { title: frame.querySelector(".title").textContent };
        for (const control of frame.querySelectorAll(".label, .button")) {
            texts[control.dataset.control] = control.textContent;
        }
        return texts;
    });
}

async function walk(language, check) {
    const browser = await h.launch({ language });
    try {
        const page = await h.newPage(browser, server.url);
        const user = await h.User.of(page);
        await check(page, "Form0");
        await user.clickTo("Form0", "Command1", "Form1");
        for (let stage = 1; stage <= 7; ++stage) {
            await check(page, `Form${stage}`);
            await user.tickAll(`Form${stage}`);
            await user.clickTo(`Form${stage}`, "Cmd1", stage < 7 ? `Form${stage + 1}` : "Form8");
        }
        await check(page, "Form8");
        assert.equal(await h.level(page), "5");
        await user.click(h.control("Form8", "Cmd1"));
        await h.waitForEnd(page);
        return page;
    } finally {
        await browser.close();
    }
}

const contexts = { Form0: "StartWindow", Form8: "ResultWindow" };

describe("languages", () => {
    // The browser's language, the catalogue, and the language the page then declares.
    const languages = [["de-DE", "de", "de"], ["ar", "ar", "ar"], ["fr-FR", "fr", "fr"],
        ["es", "es", "es"], ["pt-BR", "pt_BR", "pt"], ["zh-CN", "zh_CN", "zh"],
        ["ja-JP", "ja", "ja"], ["ko-KR", "ko", "ko"], ["it-CH", "it", "it"], ["pl-PL", "pl", "pl"],
        ["ru-RU", "ru", "ru"], ["uk-UA", "uk", "uk"], ["tr-TR", "tr", "tr"],
        ["hi-IN", "hi", "hi"]];
    for (const [language, file, code] of languages) {
        it(`${language}: every window in the catalogue's words${code === "ar" ? ", mirrored" : ""}`, async () => {
            const texts = catalogue(file);
            const english = new Map();
            {
                const browser = await h.launch({ language: "en-US" });
                const page = await h.newPage(browser, server.url);
                english.set("Form0", await textsOf(page, "Form0"));
                await browser.close();
            }
            await walk(language, async (page, window) => {
                assert.equal(await page.$eval("html", (root) => root.lang), code);
                assert.equal(await page.$eval("html", (root) => root.dir), code === "ar" ? "rtl" : "ltr");
                const shown = await textsOf(page, window);
                const context = contexts[window] ?? "ChecklistPage";
                const title = texts.get(`${context}\nEvaluate yourself`) ?? texts.get(`${context}\nYour result`);
                assert.equal(shown.title, title);
                const known = new Set([...texts.values()]);
                for (const [name, text] of Object.entries(shown)) {
                    // The version, the address and the banner's lettering stay as they are.
                    const filled = [...known].some((translation) => translation.includes("%1")
                        && text.startsWith(translation.split("%1")[0]));
                    assert.ok(known.has(text) || filled, `${window} ${name}: ${text}`);
                }
                // Every text whole in its box: nothing cut off at the bottom or the side.
                const cut = await page.$$eval(`#${window} .label, #${window} .button`, (boxes) =>
                    boxes.filter((box) => box.scrollHeight > box.clientHeight + 1
                        || box.scrollWidth > box.clientWidth + 1).map((box) => box.dataset.control));
                assert.deepEqual(cut, [], `${window}: texts cut off`);
                const design = allWindows.find((candidate) => candidate.name === window);
                const [left, top, width] = design.client.map(pixels);
                assert.deepEqual((await h.placeOf(page, `#${window} .client`)).slice(0, 3),
                    [left, top, width], "the window opens at the same place");
                const places = await h.placesOf(page, window);
                for (const [name, place] of Object.entries(design.controls)) {
                    const [x, y, w, hgt] = place.map(pixels);
                    const expected = code === "ar" ? [width - x - w, y, w, hgt] : [x, y, w, hgt];
                    assert.deepEqual(places[name], expected, `${window} ${name}`);
                }
            });
        });
    }

    it("a language the program does not speak gives English", async () => {
        await walk("sw-TZ", async (page, window) => {
            assert.equal(await page.$eval("html", (root) => root.lang), "en");
            const shown = await textsOf(page, window);
            assert.equal(shown.title, window === "Form8" ? "Your result" : "Evaluate yourself");
        });
    });
});
