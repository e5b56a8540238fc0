// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// The site served by a strict host: under a security policy that lets only the site's own files
// run and style it (no hashes, no nonces), and under the same with Trusted Types required, the
// whole program runs and the browser reports no violation of the policy, in Chromium and in
// Firefox; and a press of Get started before the program has come is kept for it.
import { after, before, describe, it } from "node:test";
import * as h from "./harness.mjs";
import {
    earlyPressUnderPolicy,
    firefoxUnderPolicy,
    passUnderPolicy,
    phoneUnderPolicy,
    serveWithHeaders,
    strictPolicy,
    trustedTypesPolicy,
} from "./hosting.mjs";

for (const [name, policy] of [
    ["a strict policy", strictPolicy],
    ["a strict policy with Trusted Types required", trustedTypesPolicy],
]) {
    describe(`under ${name}`, () => {
        let server;
        let english;
        let chinese;
        let arabic;
        before(async () => {
            server = await serveWithHeaders({
                "Content-Security-Policy": policy,
                "X-Content-Type-Options": "nosniff",
            });
            english = await h.launch({ language: "en-US" });
            chinese = await h.launch({ language: "zh-CN" });
            arabic = await h.launch({ language: "ar" });
        });
        after(async () => {
            await english?.close();
            await chinese?.close();
            await arabic?.close();
            await server?.stop();
        });

        it("a whole pass runs, the service worker included, with no violation", async () => {
            await passUnderPolicy(english, server.url);
        });

        it("a phone in Chinese starts with the language's face, with no violation", async () => {
            await phoneUnderPolicy(chinese, server.url);
        });

        it("Firefox starts the program and its worker, with no violation", async () => {
            await firefoxUnderPolicy(server.url);
        });

        it("Get started pressed before the program has come opens page 1, with no violation", async () => {
            await earlyPressUnderPolicy(english, server.url);
        });

        // Built by the page's first script from the catalogue's elements and rules, mirrored.
        it("Get started pressed on the page's own Arabic window before the program opens page 1, with no violation", async () => {
            await earlyPressUnderPolicy(arabic, server.url, "ar");
        });
    });
}
