// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "web/page.h"

#include "content/translatable.h"
#include "web/language.h"
#include "designs/designs.h"

#include <emscripten/em_asm.h>

using emscripten::val;

std::string PageText(PageTextId text)
{
    const BrowserPageTexts &texts = BrowserPage();
    switch (text) {
    case PageTextId::Close:
        return Translate(kBrowserPageContext, texts.close);
    case PageTextId::Minimise:
        return Translate(kBrowserPageContext, texts.minimise);
    case PageTextId::Maximise:
        return Translate(kBrowserPageContext, texts.maximise);
    case PageTextId::Restore:
        return Translate(kBrowserPageContext, texts.restore);
    case PageTextId::Ended:
        return Translate(kBrowserPageContext, texts.ended);
    case PageTextId::StartAgain:
        return Translate(kBrowserPageContext, texts.startAgain);
    }
    return {};
}

val Desktop()
{
    return val::global("document").call<val>("getElementById", std::string("desktop"));
}

void SetPageTitle(const std::string &title)
{
    val::global("document").set("title", title);
}

void FocusDesktop()
{
    val desktop = Desktop();
    desktop.set("tabIndex", -1);
    val options = val::object();
    options.set("preventScroll", true);
    desktop.call<void>("focus", options);
}

void FocusOnceTold(const std::string &id)
{
    // Two frames (emscripten's $0 is the first argument): the browser has then told the screen reader that the focus is on the page,
    // and tells it of the new focus as a move into the window.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"
    EM_ASM(
        {
            const id = UTF8ToString($0);
            requestAnimationFrame(() => requestAnimationFrame(() => {
                const desktop = document.getElementById("desktop");
                const element = document.getElementById(id);
                if (element && document.activeElement === desktop)
                    element.focus();
            }));
        },
        id.c_str());
#pragma clang diagnostic pop
}

void AskBeforeLeaving(bool ask)
{
    // The browser's own question; the page stores nothing of the pass.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"
    EM_ASM(
        {
            if (!window.selfRatingLeaving)
                window.selfRatingLeaving = (event) => {
                    event.preventDefault();
                    event.returnValue = "";
                };
            if ($0)
                addEventListener("beforeunload", window.selfRatingLeaving);
            else
                removeEventListener("beforeunload", window.selfRatingLeaving);
        },
        ask);
#pragma clang diagnostic pop
}

void ShowEnded()
{
    val document = val::global("document");
    val notice = document.call<val>("createElement", std::string("div"));
    notice.set("className", std::string("ended"));
    // Told as the program's last window: its message, then the link that has the focus.
    notice.call<void>("setAttribute", std::string("role"), std::string("dialog"));
    notice.call<void>("setAttribute", std::string("aria-labelledby"), std::string("ended"));
    val message = document.call<val>("createElement", std::string("h1"));
    message.set("textContent", PageText(PageTextId::Ended));
    message.set("id", std::string("ended"));
    val again = document.call<val>("createElement", std::string("a"));
    again.set("href", std::string("./"));
    again.set("textContent", PageText(PageTextId::StartAgain));
    notice.call<void>("appendChild", message);
    notice.call<void>("appendChild", again);
    again.set("id", std::string("start-again"));
    AskBeforeLeaving(false);
    FocusDesktop();
    Desktop().call<void>("replaceChildren", notice);
    document.set("title", PageText(PageTextId::Ended));
    FocusOnceTold("start-again");
}
