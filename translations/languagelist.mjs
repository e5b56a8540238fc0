// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// The README's list of languages, the first sentence under its "Languages", written from the
// catalogues: each catalogue's language by its English name as the Unicode locale data gives it
// (Bengali by its usual one), English first and then the rest in the order of those names. Of two
// catalogues of one language, each is named by its script where their scripts differ ("Chinese
// (Simplified)"), else by its variety ("Brazilian Portuguese"). tools/lint runs it to check the
// README, tools/lint --fix to write the list in.
//   node translations/languagelist.mjs [--fix] README.md
import { execFileSync } from "node:child_process";
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
// The locale data's names, but where the usual English name is another.
const usualNames = { bn: "Bengali" };
const dialects = new Intl.DisplayNames("en", { type: "language" });
const standard = new Intl.DisplayNames("en", { type: "language", languageDisplay: "standard" });
const tag = (catalogue) => catalogue.replace("_", "-");
const languageOf = (catalogue) => catalogue.split("_")[0];
const nameOf = (language) => usualNames[language] ?? dialects.of(language);

// The catalogues' languages, English's first, from the one reader of the catalogues.
export function languages() {
    return execFileSync("python3", [path.join(here, "catalogues.py"), "languages"], {
        encoding: "utf-8",
    })
        .split("\n")
        .filter(Boolean);
}

export function names(catalogues) {
    const [english, ...translated] = catalogues;
    const named = translated.map((catalogue) => {
        const language = languageOf(catalogue);
        const same = translated.filter((other) => languageOf(other) === language);
        let name = nameOf(language);
        if (same.length > 1) {
            const scripts = new Set(
                same.map((other) => new Intl.Locale(tag(other)).maximize().script),
            );
            const script = new Intl.Locale(tag(catalogue)).maximize().script;
            name =
                scripts.size > 1
                    ? standard.of(`${language}-${script}`)
                    : dialects.of(tag(catalogue));
        }
        return { catalogue, name, order: nameOf(language) };
    });
    named.sort(
        (a, b) => a.order.localeCompare(b.order, "en") || a.catalogue.localeCompare(b.catalogue),
    );
    return [nameOf(english), ...named.map((entry) => entry.name)];
}

export function sentence(list) {
    return `${list.slice(0, -1).join(", ")} and ${list.at(-1)}.`;
}

// Fills a paragraph's words into lines of at most the README's width.
function wrap(text, width = 96) {
    const lines = [];
    for (const word of text.split(/\s+/).filter(Boolean)) {
        if (lines.length && lines.at(-1).length + 1 + word.length <= width) {
            lines[lines.length - 1] += ` ${word}`;
        } else {
            lines.push(word);
        }
    }
    return lines.join("\n");
}

// The README with its list written from the catalogues: the first paragraph under "Languages"
// (after a comment, if any) begins with the list, and is filled anew.
export function written(readme, list) {
    const heading = "\n## Languages\n";
    const at = readme.indexOf(heading);
    if (at < 0) {
        throw new Error('the README has no "Languages"');
    }
    let start = at + heading.length;
    const blocks = /\n*(<!--[^]*?-->\n)?\n*/y;
    blocks.lastIndex = start;
    start += blocks.exec(readme)[0].length;
    let end = readme.indexOf("\n\n", start);
    if (end < 0) {
        end = readme.length;
    }
    const paragraph = readme.slice(start, end);
    const rest = paragraph.slice(paragraph.search(/\.\s/) + 1);
    return readme.slice(0, start) + wrap(sentence(list) + rest) + readme.slice(end);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    const fix = process.argv[2] === "--fix";
    const file = process.argv[fix ? 3 : 2];
    if (!file) {
        console.error("usage: node translations/languagelist.mjs [--fix] README.md");
        process.exit(2);
    }
    const readme = readFileSync(file, "utf-8");
    const wanted = written(readme, names(languages()));
    if (fix) {
        if (wanted !== readme) {
            writeFileSync(file, wanted);
        }
    } else if (wanted !== readme) {
        console.error(
            `${file}: the list of languages under "Languages" is not the catalogues' ` +
                "(translations/); run tools/lint --fix to write it",
        );
        process.exit(1);
    }
}
