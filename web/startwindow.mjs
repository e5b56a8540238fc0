// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// Writes the start window into the site's index.html as the program builds it, in English at its
// designed place, so that the page draws it before the program has come and the program takes it
// over (ShippedFrame in web/frame.cpp); web/site.sh runs it as the site is built. It runs the
// program just built (self-rating.js and its WebAssembly) in Node over a small document of its
// own, which keeps what the program makes of it, and asks the program for its start window as
// the page is to bring it (ShippingFrame: its language, and its buttons marked as getting
// ready): the window's elements and attributes go into the page, and what the program gives each
// element's style goes into start.css as rules of the style sheet, since a strict host's policy
// refuses style attributes written in a page; the page's name as the program gives it goes
// into the page too. Beside them, the sizes of viewport under which the
// program would put the window elsewhere (smaller than its frame), where the page keeps it hidden
// until the program has it; and, run a second time on a phone, what the program does there to lay
// the window out for touch (its style, and the rules of style.css for the classes it gives the
// frame), as rules for a phone's viewport, where the page shows its copy so laid out. The document here does only what the program does
// while it starts: anything else fails the build.
// The same window in every other language goes with that language's texts, into the site's
// catalogues/LANGUAGE.json, which a page in that language alone fetches from its first moment
// (web/start.js): the program run in that language, its window as elements to build, and their
// places and faces as rules for that language's copy alone, which start.js puts in the page's
// place of the English one as soon as the texts and faces are in.
// Usage: node startwindow.mjs PROGRAM_DIR INDEX_HTML START_CSS STYLE_CSS OUT_INDEX_HTML OUT_START_CSS
//        SITE_CATALOGUES
import { readdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import vm from "node:vm";

const [program, indexIn, styleIn, pageStyle, indexOut, styleOut, catalogues] =
    process.argv.slice(2);

const voidElements = new Set([
    "area",
    "base",
    "br",
    "col",
    "embed",
    "hr",
    "img",
    "input",
    "link",
    "meta",
    "source",
    "track",
    "wbr",
]);
const escapeText = (text) =>
    text
        .replace(/&/g, "&amp;")
        .replace(/\u00a0/g, "&nbsp;")
        .replace(/</g, "&lt;")
        .replace(/>/g, "&gt;");
const escapeAttribute = (text) =>
    text
        .replace(/&/g, "&amp;")
        .replace(/\u00a0/g, "&nbsp;")
        .replace(/"/g, "&quot;")
        .replace(/</g, "&lt;")
        .replace(/>/g, "&gt;");
const kebab = (name) =>
    name.startsWith("--") ? name : name.replace(/[A-Z]/g, (letter) => "-" + letter.toLowerCase());

// What the program may do to a style: set a property, as element.style.x = ... does.
function makeStyle() {
    const declarations = new Map();
    const style = {
        setProperty(name, value) {
            declarations.set(kebab(name), String(value));
        },
    };
    return new Proxy(style, {
        get(target, name) {
            if (name === "declarations") {
                return declarations;
            }
            if (name in target) {
                return target[name];
            }
            throw new Error(`the program reads style.${String(name)}, which this document lacks`);
        },
        set(target, name, value) {
            declarations.set(kebab(String(name)), String(value));
            return true;
        },
    });
}

// The properties that stand for an attribute, as the browser's elements reflect them.
const reflected = {
    id: "id",
    className: "class",
    htmlFor: "for",
    type: "type",
    src: "src",
    srcset: "srcset",
    alt: "alt",
    title: "title",
    width: "width",
    height: "height",
    dir: "dir",
    lang: "lang",
    tabIndex: "tabindex",
    draggable: "draggable",
    spellcheck: "spellcheck",
};

class Element {
    constructor(tag) {
        this.tagName = tag.toLowerCase();
        this.attributes = new Map();
        this.childNodes = [];
        this.parentNode = null;
        this.style = makeStyle();
        const element = this;
        this.classList = {
            contains: (name) => (element.attributes.get("class") ?? "").split(/\s+/).includes(name),
            toggle(name, force) {
                const has = this.contains(name);
                const wanted = force ?? !has;
                if (wanted !== has) {
                    const names = (element.attributes.get("class") ?? "")
                        .split(/\s+/)
                        .filter((each) => each && each !== name);
                    element.setAttribute("class", (wanted ? [...names, name] : names).join(" "));
                }
                return wanted;
            },
            add(name) {
                this.toggle(name, true);
            },
        };
    }

    get children() {
        return this.childNodes.filter((node) => node instanceof Element);
    }

    get childElementCount() {
        return this.children.length;
    }

    set textContent(text) {
        this.childNodes = text === "" ? [] : [String(text)];
    }

    get textContent() {
        return this.childNodes
            .map((node) => (node instanceof Element ? node.textContent : node))
            .join("");
    }

    set hidden(hidden) {
        if (hidden) {
            this.setAttribute("hidden", "");
        } else {
            this.attributes.delete("hidden");
        }
    }

    setAttribute(name, value) {
        this.attributes.set(name.toLowerCase(), String(value));
    }

    getAttribute(name) {
        return this.attributes.get(name.toLowerCase()) ?? null;
    }

    hasAttribute(name) {
        return this.attributes.has(name.toLowerCase());
    }

    removeAttribute(name) {
        this.attributes.delete(name.toLowerCase());
    }

    appendChild(node) {
        node.remove?.();
        node.parentNode = this;
        this.childNodes.push(node);
        return node;
    }

    append(...nodes) {
        for (const node of nodes) {
            if (node instanceof Element) {
                this.appendChild(node);
            } else {
                this.childNodes.push(String(node));
            }
        }
    }

    after(node) {
        node.remove?.();
        const siblings = this.parentNode.childNodes;
        siblings.splice(siblings.indexOf(this) + 1, 0, node);
        node.parentNode = this.parentNode;
    }

    // A copy with its attributes, its style and (deep) its children; the program's listeners are
    // not kept, as in a browser.
    cloneNode(deep) {
        const copy = createElement(this.tagName);
        for (const [name, value] of this.attributes) {
            copy.setAttribute(name, value);
        }
        for (const [name, value] of this.style.declarations) {
            copy.style.setProperty(name, value);
        }
        if (deep) {
            for (const node of this.childNodes) {
                copy.append(node instanceof Element ? node.cloneNode(true) : node);
            }
        }
        return copy;
    }

    prepend(node) {
        node.remove?.();
        node.parentNode = this;
        this.childNodes.unshift(node);
    }

    remove() {
        if (this.parentNode) {
            this.parentNode.childNodes = this.parentNode.childNodes.filter((node) => node !== this);
            this.parentNode = null;
        }
    }

    contains(other) {
        for (let node = other; node; node = node.parentNode) {
            if (node === this) {
                return true;
            }
        }
        return false;
    }

    *descendants() {
        for (const child of this.children) {
            yield child;
            yield* child.descendants();
        }
    }

    // The selectors that the program uses as it starts: a tag, a class, an id or an attribute
    // (with or without its value), the tag before one of the others.
    querySelectorAll(selector) {
        const match = /^([a-z]\w*)?(?:\.([\w-]+)|#([\w-]+)|\[([\w-]+)(?:="([^"]*)")?\])?$/.exec(
            selector,
        );
        if (!match || selector === "") {
            throw new Error(`the program asks for ${selector}, which this document cannot find`);
        }
        const [, tag, className, id, attribute, value] = match;
        return [...this.descendants()].filter(
            (element) =>
                (!tag || element.tagName === tag) &&
                (!className || element.classList.contains(className)) &&
                (!id || element.attributes.get("id") === id) &&
                (!attribute ||
                    (value === undefined
                        ? element.attributes.has(attribute)
                        : element.attributes.get(attribute) === value)),
        );
    }

    querySelector(selector) {
        return this.querySelectorAll(selector)[0] ?? null;
    }

    focus() {}

    addEventListener() {}

    get outerHTML() {
        let html = `<${this.tagName}`;
        for (const [name, value] of this.attributes) {
            html += ` ${name}="${escapeAttribute(value)}"`;
        }
        html += ">";
        if (voidElements.has(this.tagName)) {
            return html;
        }
        for (const node of this.childNodes) {
            html += node instanceof Element ? node.outerHTML : escapeText(node);
        }
        return html + `</${this.tagName}>`;
    }
}

for (const [property, attribute] of Object.entries(reflected)) {
    Object.defineProperty(Element.prototype, property, {
        get() {
            return this.attributes.get(attribute) ?? "";
        },
        set(value) {
            this.setAttribute(attribute, value);
        },
    });
}

// Every element as a proxy that refuses what this document does not do, so that the program
// changing what it does while it starts fails here rather than writing a page unlike its own.
const known = new Set([
    "tagName",
    "attributes",
    "childNodes",
    "parentNode",
    "style",
    "classList",
    "children",
    "childElementCount",
    "textContent",
    "hidden",
    "setAttribute",
    "getAttribute",
    "hasAttribute",
    "removeAttribute",
    "appendChild",
    "append",
    "after",
    "cloneNode",
    "prepend",
    "remove",
    "contains",
    "descendants",
    "querySelectorAll",
    "querySelector",
    "focus",
    "addEventListener",
    "outerHTML",
    ...Object.keys(reflected),
]);
const elements = new WeakMap();
function createElement(tag) {
    const element = new Element(tag);
    const proxy = new Proxy(element, {
        get(target, name) {
            if (typeof name === "symbol" || known.has(name)) {
                const value = Reflect.get(target, name, proxy);
                return typeof value === "function" ? value.bind(proxy) : value;
            }
            throw new Error(
                `the program reads ${name} of <${target.tagName}>, which this document lacks`,
            );
        },
        set(target, name, value) {
            if (!known.has(name)) {
                throw new Error(
                    `the program sets ${String(name)} of <${target.tagName}>, which this document lacks`,
                );
            }
            return Reflect.set(target, name, value, proxy);
        },
        getPrototypeOf: () => Element.prototype,
    });
    elements.set(proxy, element);
    return proxy;
}

// The program, run over a document of its own in a viewport of the given size, by a browser that
// asks for the given language (with the catalogue the page would fetch for it, if any): the start
// window that it opens there, in the form the page is to bring it.
async function startWindow(viewport, touch, tag = "en-US", catalogue = null) {
    const html = createElement("html");
    html.lang = "en";
    const body = createElement("body");
    const desktop = createElement("main");
    desktop.id = "desktop";
    html.appendChild(body);
    body.appendChild(desktop);
    const document = {
        documentElement: new Proxy(html, {
            get: (target, name) => (name === "clientWidth" ? viewport.width : target[name]),
            set: (target, name, value) => Reflect.set(target, name, value),
        }),
        body,
        title: "",
        createElement,
        getElementById: (id) => html.querySelector(`#${id}`),
    };

    const context = {
        document,
        navigator: { languages: [tag] },
        Element,
        innerHeight: viewport.height,
        matchMedia: (query) => {
            if (query !== "(pointer: coarse)") {
                throw new Error(
                    `the program asks whether ${query}, which this document cannot tell`,
                );
            }
            return { matches: touch };
        },
        scrollTo() {},
        addEventListener() {},
        console,
        WebAssembly,
        TextDecoder,
        setTimeout,
        clearTimeout,
    };
    context.window = context;
    context.self = context;
    if (catalogue) {
        // As web/start.js prepares a catalogue: its texts once they (and its faces) are in.
        context.selfRatingLanguage = {
            prepare(name) {
                if (name !== catalogue.name) {
                    throw new Error(`the program chose ${name} for ${tag}, not ${catalogue.name}`);
                }
                return Promise.resolve(catalogue.texts);
            },
        };
    }
    const started = new Promise((resolve, reject) => {
        context.Module = {
            instantiateWasm(imports, done) {
                const code = readFileSync(path.join(program, "self-rating.wasm"));
                WebAssembly.instantiate(code, imports).then(
                    (result) => done(result.instance),
                    reject,
                );
                return {};
            },
            postRun: [resolve],
            onAbort: reject,
        };
    });
    vm.createContext(context);
    vm.runInContext(readFileSync(path.join(program, "self-rating.js"), "utf8"), context, {
        filename: "self-rating.js",
    });
    await started;
    // In another language the window opens once its texts are in, a few promises later.
    for (let turn = 0; turn < 100 && !document.getElementById("Form0"); ++turn) {
        await new Promise((resolve) => setImmediate(resolve));
    }

    if (!document.getElementById("Form0")) {
        throw new Error("the program opened no start window");
    }
    // The program's own copy for the page, marked with its language and its buttons as getting
    // ready.
    return {
        frame: context.Module.shippedStartWindow(),
        Module: context.Module,
        title: document.title,
        lang: html.lang,
        dir: html.dir,
    };
}

const desktopViewport = { width: 1600, height: 1200 };
const { frame, Module, title } = await startWindow(desktopViewport, false);
const language = frame.getAttribute("data-shipped");
// The same window on a phone (a touch screen whose smaller side is under the core's phoneSide),
// where the program lays it out for touch.
const phoneViewport = { width: 390, height: 844 };
if (Math.min(phoneViewport.width, phoneViewport.height) >= Module.phoneSide) {
    throw new Error(`a phone's side is under ${Module.phoneSide}`);
}
const { frame: phoneFrame } = await startWindow(phoneViewport, true);
const { frameBorder, titleBar, phoneSide } = Module;
const phone = Math.ceil(phoneSide) - 1;
const phoneMedia =
    `(pointer: coarse) and (max-width: ${phone}px), ` +
    `(pointer: coarse) and (max-height: ${phone}px)`;

// What the program gave the styles of one language's window, as rules that hold for the page's
// copy of the window in that language alone (each a selector and its declarations): on the
// desktop, and on a phone what it gives there in place of that; beside them where the frame's
// right and bottom edges stand, and the classes it gives the frame on a phone.
function windowRules(frame, phoneFrame) {
    const scope = `[data-shipped="${frame.getAttribute("data-shipped")}"]`;
    const selectorOf = (element) => {
        if (element === frame) {
            return `#${element.id}${scope}`;
        }
        if (element.id) {
            return `${scope} #${element.id}`;
        }
        return `${selectorOf(element.parentNode)} > .${element.className.split(" ").join(".")}`;
    };
    const rules = [];
    for (const element of [frame, ...frame.descendants()]) {
        const { declarations } = element.style;
        if (declarations.size > 0) {
            rules.push([selectorOf(element), [...declarations]]);
        }
    }
    // The frame: its client area in the border and under the title bar, as the program draws it.
    const px = (element, name) => Number.parseInt(element.style.declarations.get(name), 10);
    const client = frame.querySelector(".client");
    const right = px(frame, "left") + px(client, "width") + 2 * frameBorder;
    const bottom = px(frame, "top") + px(client, "height") + 2 * frameBorder + titleBar;

    const shippedElements = [frame, ...frame.descendants()];
    const phoneElements = [phoneFrame, ...phoneFrame.descendants()];
    const withoutClass = (element) =>
        [...element.attributes]
            .filter(([name]) => name !== "class")
            .map(([name, value]) => `${name}=${value}`)
            .join(" ");
    if (
        phoneElements.length !== shippedElements.length ||
        shippedElements.some(
            (element, index) =>
                element.tagName !== phoneElements[index].tagName ||
                withoutClass(element) !== withoutClass(phoneElements[index]) ||
                element.textContent !== phoneElements[index].textContent,
        )
    ) {
        throw new Error(
            `the program builds the start window in ${scope} on a phone otherwise than on the desktop`,
        );
    }
    const phoneRules = [];
    const phoneClasses = [];
    shippedElements.forEach((element, index) => {
        const phoneElement = phoneElements[index];
        const changed = [...phoneElement.style.declarations].filter(
            ([name, value]) => element.style.declarations.get(name) !== value,
        );
        if (changed.length > 0) {
            phoneRules.push([selectorOf(element), changed]);
        }
        const classes = phoneElement.className.split(" ");
        const added = classes.filter((name) => name && !element.classList.contains(name));
        if (added.length > 0 && element !== frame) {
            throw new Error(`the program gives <${element.tagName}> the class ${added} on a phone`);
        }
        phoneClasses.push(...added);
    });
    return { rules, phoneRules, right, bottom, phoneClasses };
}
const printed = (rules, indent = "") =>
    rules
        .map(
            ([selector, declarations]) =>
                `${indent}${selector} {\n` +
                declarations.map(([name, value]) => `${indent}    ${name}: ${value};\n`).join("") +
                `${indent}}\n`,
        )
        .join("");

const english = windowRules(frame, phoneFrame);
const { right, bottom, phoneClasses } = english;
if (![right, bottom, phone].every(Number.isFinite)) {
    throw new Error(
        `the program gave no frame's size: ${right}×${bottom}, phones under ${phoneSide}`,
    );
}
let rules = printed(english.rules);
// Hidden where the program would lay the window out otherwise: a viewport smaller than the frame,
// but for a phone, a touch screen whose smaller side is under the core's phoneSide (below).
rules +=
    `@media (max-width: ${right - 1}px), (max-height: ${bottom - 1}px) {\n` +
    "    [data-shipped] {\n        visibility: hidden;\n    }\n}\n";

// On a phone, shown at once, laid out for touch as the program lays it out there: what it gives
// each element's style there in place of what it gives on the desktop, and the rules of the
// page's style sheet for the classes that it gives the window there (its layout for touch), each
// written to hold for the page's copy alone. Those come after every other rule for the copy, as
// the program's own do.
let phoneRules =
    "    [data-shipped] {\n        visibility: visible;\n    }\n" +
    printed(english.phoneRules, "    ");
// The page's style sheet, rule by rule at its top level (what is in an at-rule's block holds for
// other media, where the page does not show its copy).
const sheetRules = [];
{
    const sheet = readFileSync(pageStyle, "utf8").replace(/\/\*[\s\S]*?\*\//g, "");
    let at = 0;
    while (at < sheet.length) {
        const open = sheet.indexOf("{", at);
        if (open < 0) {
            break;
        }
        let depth = 1;
        let close = open + 1;
        for (; depth > 0; ++close) {
            depth += sheet[close] === "{" ? 1 : sheet[close] === "}" ? -1 : 0;
        }
        const prelude = sheet.slice(at, open).trim();
        if (!prelude.startsWith("@")) {
            sheetRules.push({
                selectors: prelude.split(",").map((each) => each.trim()),
                body: sheet.slice(open + 1, close - 1).trim(),
            });
        }
        at = close;
    }
}
for (const name of phoneClasses) {
    const classSelector = new RegExp(`\\.${name}(?![\\w-])`, "g");
    for (const { selectors, body } of sheetRules) {
        const own = selectors
            .filter((selector) => selector.match(classSelector))
            .map((selector) => selector.replace(classSelector, "[data-shipped]"));
        if (own.length > 0) {
            phoneRules +=
                `    ${own.join(", ")} {\n` +
                body
                    .split("\n")
                    .map((line) => `        ${line.trim()}\n`)
                    .join("") +
                "    }\n";
        }
    }
}
if (!phoneClasses.includes("touch")) {
    throw new Error("the program does not lay the start window out for touch on a phone");
}
rules += `@media ${phoneMedia} {\n${phoneRules}}\n`;

const page = readFileSync(indexIn, "utf8");
if (!page.includes("@START_WINDOW@")) {
    throw new Error(`${indexIn} has no @START_WINDOW@`);
}
// start.js hides the page's copy where the browser asks first for another language than the
// page's own: the page must be in the language of the window it brings.
const pageLanguage = /<html lang="([^"]*)"/.exec(page)?.[1];
if (pageLanguage !== language) {
    throw new Error(`${indexIn} is in ${pageLanguage}, its start window in ${language}`);
}
// The page's name as the program gives it with the start window open, which start.js gives the
// page where the browser asks first for the page's language.
if (!page.includes("@PAGE_TITLE@") || !title) {
    throw new Error(`${indexIn} has no @PAGE_TITLE@, or the program gave the page no title`);
}
writeFileSync(
    indexOut,
    page
        .replace("@START_WINDOW@", () => frame.outerHTML)
        .replace("@PAGE_TITLE@", () => escapeAttribute(title)),
);
writeFileSync(
    styleOut,
    readFileSync(styleIn, "utf8") +
        "\n/* The start window that the page brings, at its designed place (web/startwindow.mjs). */\n" +
        rules,
);

// Every other language's start window, with its texts (catalogues/LANGUAGE.json), for start.js
// to put in the page's place of the English one: the program run in that language, on the desktop
// and on a phone, its window as elements to build (a tag, its attributes, then its children, text
// or elements), the page's language, direction and name as the program gives them, and the
// window's places and faces as rules for that language's copy alone. What the page holds for
// every language (where the copy is hidden, the layout for touch) is English's, and must be the
// same in each.
const tree = (element) => {
    const attributes = Object.fromEntries(element.attributes);
    for (const name of Object.keys(attributes)) {
        if (name === "style" || name.startsWith("on")) {
            throw new Error(`the program gives <${element.tagName}> the attribute ${name}`);
        }
    }
    return [
        element.tagName,
        attributes,
        ...element.childNodes.map((node) => (node instanceof Element ? tree(node) : node)),
    ];
};
const compact = (rules) =>
    rules.map(
        ([selector, declarations]) =>
            `${selector}{${declarations.map(([name, value]) => `${name}:${value}`).join(";")}}`,
    );
for (const file of readdirSync(catalogues)
    .filter((name) => name.endsWith(".json"))
    .sort()) {
    const name = file.slice(0, -".json".length);
    const tag = name.replace(/_/g, "-");
    const where = path.join(catalogues, file);
    const texts = JSON.parse(readFileSync(where, "utf8"));
    const catalogue = { name, texts };
    const own = await startWindow(desktopViewport, false, tag, catalogue);
    const { frame: ownPhone } = await startWindow(phoneViewport, true, tag, catalogue);
    if (own.frame.getAttribute("data-shipped") !== tag || own.lang !== tag) {
        throw new Error(`for ${tag} the program built its start window in ${own.lang}`);
    }
    const ownRules = windowRules(own.frame, ownPhone);
    if (
        ownRules.right !== right ||
        ownRules.bottom !== bottom ||
        ownRules.phoneClasses.join(" ") !== phoneClasses.join(" ")
    ) {
        throw new Error(`in ${tag} the program places the start window otherwise than in English`);
    }
    texts.startWindow = {
        lang: own.lang,
        dir: own.dir,
        title: own.title,
        frame: tree(own.frame),
        rules: [
            ...compact(ownRules.rules),
            ...(ownRules.phoneRules.length > 0
                ? [`@media ${phoneMedia}{${compact(ownRules.phoneRules).join("")}}`]
                : []),
        ],
    };
    writeFileSync(where, JSON.stringify(texts) + "\n");
}
