// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// What a screen reader gets: axe-core finds nothing wrong on any window or on the page after
// the end, and Chromium's accessibility tree names every box by its statement with its state,
// and shows the level.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import * as h from "./harness.mjs";
import { pages } from "./designs.mjs";

// The statements as the program's content holds them, page by page.
const content = readFileSync(path.join(path.dirname(fileURLToPath(import.meta.url)),
    "../../content/statements.cpp"), "utf8");
const statements = content.split(/constexpr const char \*kPage\d\[\] = \{/).slice(1).map((page) =>
    [...page.matchAll(/QT_TRANSLATE_NOOP\(\s*"ChecklistPage",\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\)/g)]
        .map((match) => [...match[1].matchAll(/"((?:[^"\\]|\\.)*)"/g)]
            .map((literal) => JSON.parse(`"${literal[1]}"`)).join("")));

let page;
let user;
const t = h.setUp({
    prepare: async (shared) => {
        page = await h.newPage(shared.browser, shared.server.url);
        await page.addScriptTag({ path: h.axeSource });
        user = await h.User.of(page);
    },
});

async function assertNoViolation(what) {
    const { violations, passes } = await page.evaluate(() => window.axe.run(document));
    assert.ok(passes.some((rule) => rule.id === "color-contrast"), `${what}: axe checked it`);
    const found = violations.map((violation) =>
        `${violation.id}: ${violation.nodes.map((node) => node.target.join(" ")).join(", ")}`);
    assert.deepEqual(found, [], what);
}

// Chromium's own tree, as the platform's screen readers are given it.
async function accessibilityTree() {
    const session = await page.createCDPSession();
    const { nodes } = await session.send("Accessibility.getFullAXTree");
    await session.detach();
    const property = (node, name) => node.properties?.find((p) => p.name === name)?.value.value;
    return nodes.filter((node) => !node.ignored).map((node) => ({
        role: node.role?.value, name: node.name?.value ?? "", value: node.value?.value,
        description: node.description?.value,
        checked: property(node, "checked"), focused: property(node, "focused"),
    }));
}

describe("accessibility", () => {
    it("every window, and the page after the end, has no violation; boxes carry their statements", async () => {
        await assertNoViolation("Form0");
        let tree = await accessibilityTree();
        const dialog = (name) => tree.filter((node) => node.role === "dialog" && node.name === name);
        assert.equal(dialog("Evaluate yourself")[0]?.description, "Start window");
        assert.ok(tree.some((node) => node.role === "image" && node.name === "Banner: SPEAK UP"));
        assert.equal(tree.filter((node) => node.role === "image" && node.name === "Emblem").length, 2);
        await user.clickTo("Form0", "Command1", "Form1");
        for (const design of pages) {
            const window = design.name;
            await assertNoViolation(window);
            const statements = await page.$$eval(`#${window} label`, (labels) =>
                labels.map((label) => [label.htmlFor, label.textContent]));
            assert.equal(statements.length, design.boxes);
            // Tick every other box, then clear the first: the tree follows each state.
            for (const [index, [id]] of statements.entries()) {
                if (index % 2 === 0) {
                    await user.click(`#${id}`);
                }
            }
            await user.click(`#${statements[0][0]}`);
            tree = await accessibilityTree();
            assert.equal(dialog("Evaluate yourself")[0]?.description,
                `Page ${pages.indexOf(design) + 1} of 7`);
            for (const [index, [, statement]] of statements.entries()) {
                const boxes = tree.filter((node) => node.role === "checkbox" && node.name === statement);
                assert.equal(boxes.length, 1, `${window}: one box named "${statement}"`);
                const ticked = index % 2 === 0 && index !== 0;
                assert.equal(boxes[0].checked, ticked ? "true" : "false", `${window} row ${index + 1}`);
            }
            await user.tickAll(window);
            const next = window === "Form7" ? "Form8" : `Form${pages.indexOf(design) + 2}`;
            await user.clickTo(window, "Cmd1", next);
        }
        await assertNoViolation("Form8");
        tree = await accessibilityTree();
        const levelBox = tree.filter((node) => node.role === "textbox" && node.name === "Your level");
        assert.equal(levelBox.length, 1);
        assert.equal(levelBox[0].value, "5");
        assert.equal(dialog("Your result")[0]?.description,
            "At the moment you are at level 5 of your foreign language studying.");
        assert.ok(tree.some((node) => node.role === "button" && node.name === "Again" && node.focused));
        await user.click(h.control("Form8", "Cmd1"));
        await h.waitForEnd(page);
        await assertNoViolation("the page after the end");
    });

    it("a pass by the names a screen reader gives: buttons, boxes by their statements, the level", async () => {
        await Promise.all([page.waitForNavigation(), user.click(".ended button")]);
        await h.waitForWindow(page, "Form0");
        assert.deepEqual(statements.map((page) => page.length), pages.map((design) => design.boxes));
        const byName = (role, name) => `::-p-aria([name=${JSON.stringify(name)}][role="${role}"])`;
        await user.click(byName("button", "Get started"));
        await h.waitForWindow(page, "Form1");
        await user.click(byName("checkbox", statements[0][0]));
        await user.click(byName("button", "Next"));
        await h.waitForWindow(page, "Form2");
        for (const statement of statements[1].slice(0, 7)) {
            await user.click(byName("checkbox", statement));
        }
        await user.click(byName("button", "Next"));
        await h.waitForWindow(page, "Form8");
        const levelBox = await page.$(byName("textbox", "Your level"));
        assert.equal(await levelBox.evaluate((box) => box.value), "0+");
        await user.click(byName("button", "Exit"));
        await h.waitForEnd(page);
    });

    it("the result window says a plus level in words, and only the level written first", async () => {
        await Promise.all([page.waitForNavigation(), user.click(".ended button")]);
        await h.waitForWindow(page, "Form0");
        await user.clickTo("Form0", "Command1", "Form1");
        await user.tickAll("Form1");
        await user.clickTo("Form1", "Cmd1", "Form2");
        await user.clickTo("Form2", "Cmd1", "Form8");
        assert.equal(await h.level(page), "0+");
        await user.click(h.control("Form8", "Text1"));
        await user.press("x");
        const tree = await accessibilityTree();
        const result = tree.filter((node) => node.role === "dialog" && node.name === "Your result");
        assert.equal(result[0]?.description,
            "At the moment you are at level 0 plus of your foreign language studying.");
    });
});
