// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// The page's first script, a file of its own so that a host's policy need allow no script
// written in the page; it runs once start.css, which it needs, is in. The program's WebAssembly is
// compiled as its bytes arrive, from then on rather than once the script that runs it has come;
// that script then takes the compiled code.
var selfRatingCode = WebAssembly.compileStreaming(fetch("self-rating.wasm"))
    // A server that calls it something other than application/wasm: compiled once it is whole.
    .catch(() =>
        fetch("self-rating.wasm")
            .then((response) => response.arrayBuffer())
            .then((bytes) => WebAssembly.compile(bytes)),
    );
// The start window that the page brings is in the page's language (English; web/startwindow.mjs
// holds the two together): where the browser asks first for another language, it is not shown
// before the program (start.css), but the same window in the language's own words takes its place
// once that language's texts are in (below). Nor is the page named in English there (index.html):
// a screen reader names the page as it loads, which may be before the program has named it in the
// user's language.
if (
    (navigator.languages?.[0] ?? "").toLowerCase().split("-")[0] !== document.documentElement.lang
) {
    document.documentElement.classList.add("another-language");
} else {
    document.title = document.documentElement.dataset.title;
}
// Presses and keys that come before the program are kept, in order, and the program takes them
// once it has come (web/input.cpp): a press of Get started on the window the page brings is not
// lost, and goes through the same rules as every later one. This script runs before the page's
// body is read, so that not even a press in the first moments of the window is missed.
var selfRatingEarlyInput = {
    types: [
        "pointerdown",
        "mousedown",
        "pointerup",
        "mouseup",
        "pointercancel",
        "click",
        "dblclick",
        "keydown",
        "keyup",
    ],
    events: [],
    keep(event) {
        selfRatingEarlyInput.events.push(event);
        if (event.type === "keydown" && (event.key === "Tab" || event.code === "Tab")) {
            selfRatingEarlyInput.moveFocus(event);
        }
    },
    // Tab moves the focus round the window that the page brings where the program's Tab would
    // (web/input.cpp), as the program wrote into it (web/frame.cpp), and not where the browser's
    // would, out of the page past the window's button. The program takes the window over with the
    // focus where this has put it.
    moveFocus(event) {
        const frame = document.querySelector("[data-tab-first]");
        if (frame) {
            event.preventDefault();
            const control = document.activeElement?.closest("[data-tab-next]");
            const next = !frame.contains(control)
                ? frame.dataset.tabFirst
                : event.shiftKey
                  ? control.dataset.tabPrevious
                  : control.dataset.tabNext;
            document.getElementById(next)?.focus();
        }
    },
};
for (const type of selfRatingEarlyInput.types) {
    addEventListener(type, selfRatingEarlyInput.keep, true);
}
var Module = {
    instantiateWasm(imports, done) {
        // In another language, once the start window in its words is drawn (below).
        Promise.all([selfRatingCode, selfRatingLanguage.texts])
            .then(([code]) => WebAssembly.instantiate(code, imports))
            .then((instance) => done(instance));
        return {};
    },
};
// The faces that the start window shows are taken up at once (the page preloads them): a face of
// the style is otherwise taken up only once the first frame's style asks for it, and the window's
// text then waits for the frame after.
for (const face of [
    '16px "Self-rating Sans"',
    'bold 16px "Self-rating Sans"',
    '16px "Self-rating Wide"',
]) {
    document.fonts.load(face);
}
// The language's own catalogue and faces, fetched from the page's first moment rather than once
// the program has run. The build writes in the core's language rule as a table of browser
// language tags (web/languagetable.cpp), each read as a browser's lookup reads such a table (the
// tag, then the tag with its last subtag taken off), and each catalogue's faces
// (web/catalogues.py). The program chooses by the rule itself, and takes what this has begun
// where it chose the same catalogue (web/language.cpp); English's texts are its own.
var selfRatingLanguage = {
    table: /* @LANGUAGES@ */ {},
    chosen: null,
    texts: null,
    // The catalogue of the first of the browser's languages that one serves.
    expected() {
        for (const tag of navigator.languages ?? []) {
            const subtags = tag.toLowerCase().replace(/_/g, "-").split("-");
            for (let length = subtags.length; length > 0; --length) {
                const catalogue = selfRatingLanguage.table.tags[subtags.slice(0, length).join("-")];
                if (catalogue !== undefined) {
                    if (catalogue !== null) {
                        return catalogue;
                    }
                    break;
                }
            }
        }
        return "en";
    },
    // Begins on a catalogue's texts and faces, once; its texts, or null where they cannot be had,
    // once its own faces are in too (or cannot be had): a window built before them would have the
    // browser look through the system's faces for the letters they draw.
    prepare(catalogue) {
        if (catalogue !== selfRatingLanguage.chosen) {
            selfRatingLanguage.chosen = catalogue;
            const texts = fetch(`catalogues/${catalogue}.json`)
                .then((response) => (response.ok ? response.json() : null))
                .catch(() => null);
            const face = selfRatingLanguage.table.faces[catalogue];
            const faces = Object.entries(face?.files ?? {}).map(([weight, file]) => {
                const font = new FontFace(face.family, `url("${file}")`, {
                    display: "block",
                    weight,
                    unicodeRange: face.range,
                });
                document.fonts.add(font);
                return font.load().catch(() => null);
            });
            // The faces of those every page carries that its letters need beyond the preloaded ones.
            for (const font of face?.load ?? []) {
                document.fonts.load(font).catch(() => {});
            }
            selfRatingLanguage.texts = Promise.all([texts, ...faces]).then(([got]) => got);
        }
        return selfRatingLanguage.texts;
    },
};
// The start window in the language's own words, as the program builds it there, comes with the
// language's texts (web/startwindow.mjs writes it in): once they and the language's faces are in,
// and the page's own copy has been read, that copy gives way to it, so that the window is drawn
// before the program has come in every language, as in English. Its elements are built one by
// one and its places are rules added to start.css, for a strict host's policy; the program then
// takes it over, in the same language (web/frame.cpp), as it takes over the English one.
function selfRatingStartWindow(texts) {
    const own = texts?.startWindow;
    const copy = document.querySelector("#Form0[data-shipped]");
    const sheet = [...document.styleSheets].find((each) => each.href?.endsWith("/start.css"));
    if (!own || !copy || !sheet) {
        return false;
    }
    const build = ([tag, attributes, ...children]) => {
        const element = document.createElement(tag);
        for (const [name, value] of Object.entries(attributes)) {
            element.setAttribute(name, value);
        }
        element.append(
            ...children.map((child) => (typeof child === "string" ? child : build(child))),
        );
        return element;
    };
    const frame = build(own.frame);
    for (const rule of own.rules) {
        sheet.insertRule(rule, sheet.cssRules.length);
    }
    const root = document.documentElement;
    root.lang = own.lang;
    root.dir = own.dir;
    copy.replaceWith(frame);
    document.title = own.title;
    root.classList.remove("another-language");
    return true;
}
// The program starts, and takes the texts, once that window is drawn, a frame after it is in the
// page: its start (its code instantiated, its first window taken over), in the tasks right after
// the texts otherwise, would hold that frame back until it is done. Where no window was put in
// (none came, or the page has no copy), or the page is not shown, at once.
if (selfRatingLanguage.expected() !== "en") {
    selfRatingLanguage.texts = selfRatingLanguage.prepare(selfRatingLanguage.expected()).then(
        (texts) =>
            new Promise((drawn) => {
                const show = () => {
                    // The program has the texts whatever becomes of the window: it builds its own.
                    let shown = false;
                    try {
                        shown = selfRatingStartWindow(texts);
                    } catch (error) {
                        self.reportError?.(error);
                    }
                    if (shown && document.visibilityState === "visible") {
                        requestAnimationFrame(() => setTimeout(() => drawn(texts)));
                    } else {
                        drawn(texts);
                    }
                };
                // Before the program's scripts run, which the parser's end holds back.
                if (document.readyState === "loading") {
                    document.addEventListener("readystatechange", show, { once: true });
                } else {
                    show();
                }
            }),
    );
}
