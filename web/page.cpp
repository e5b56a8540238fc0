// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "web/page.h"

#include "content/translatable.h"
#include "web/language.h"
#include "designs/designs.h"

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

void ShowEnded()
{
    val document = val::global("document");
    val notice = document.call<val>("createElement", std::string("div"));
    notice.set("className", std::string("ended"));
    val message = document.call<val>("createElement", std::string("h1"));
    message.set("textContent", PageText(PageTextId::Ended));
    message.set("id", std::string("ended"));
    val again = document.call<val>("createElement", std::string("a"));
    again.set("href", std::string("./"));
    again.set("textContent", PageText(PageTextId::StartAgain));
    notice.call<void>("appendChild", message);
    notice.call<void>("appendChild", again);
    Desktop().call<void>("replaceChildren", notice);
    document.set("title", PageText(PageTextId::Ended));
    again.call<void>("focus");
}
