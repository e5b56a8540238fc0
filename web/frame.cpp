// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// A window's frame in the page, built from its design: the title bar, and the client area with
// each control at its place, mirrored where the language runs right to left.

#include "web/frame.h"

#include "rules/linepitch.h"
#include "web/language.h"
#include "web/page.h"

#include <cmath>
#include <utility>

using emscripten::val;

std::string Px(int pixels)
{
    return std::to_string(pixels) + "px";
}

// The text with "%1" (or another place marker) filled in.
std::string Filled(std::string text, const char *marker, const std::string &value)
{
    const std::size_t at = text.find(marker);
    if (at != std::string::npos)
        text.replace(at, std::string(marker).size(), value);
    return text;
}

val CreateElement(const char *tag)
{
    return val::global("document").call<val>("createElement", std::string(tag));
}

namespace {

int FontPixels(const FontDesign &font)
{
    return static_cast<int>(std::lround(font.points * 96.0 / 72.0));
}

std::string FontCss(const FontDesign &font)
{
    const int pixels = FontPixels(font);
    // The faces the program ships stand in for the designs' (web/style.css): Liberation Sans has
    // Arial's metrics, DejaVu Sans was drawn after Verdana's wide shapes and carries Arabic, and
    // WenQuanYi Micro Hei carries Chinese and Noto Sans Devanagari Hindi.
    const std::string family = std::string(font.family) == kVerdana
        ? "\"Self-rating Wide\", \"Self-rating Chinese\", \"Self-rating Devanagari\", sans-serif"
        : "\"Self-rating Sans\", \"Self-rating Wide\", \"Self-rating Chinese\", "
          "\"Self-rating Devanagari\", sans-serif";
    return std::string(font.bold ? "bold " : "") + std::to_string(pixels) + "px " + family;
}

std::string Translated(const WindowDesign &design, const ControlDesign &control)
{
    const std::string text = Translate(design.context, control.text);
    return control.argument ? Filled(text, "%1", control.argument) : text;
}

void Place(val &element, const Twips &place, const Twips &client)
{
    val style = element["style"];
    // Mirrored where the language runs right to left: as far from the right edge as the design
    // puts the control from the left.
    const int left = RightToLeft() ? Pixels(client.width) - Pixels(place.left) - Pixels(place.width)
                                   : Pixels(place.left);
    style.set("left", Px(left));
    style.set("top", Px(Pixels(place.top)));
    style.set("width", Px(Pixels(place.width)));
    style.set("height", Px(Pixels(place.height)));
}

std::string ControlId(const WindowDesign &design, const char *name)
{
    return std::string(design.name) + "-" + name;
}

val BuildControl(const WindowDesign &design, const ControlDesign &control)
{
    val element = val::undefined();
    switch (control.kind) {
    case ControlKind::Label:
        element = CreateElement(control.labelFor ? "label" : "div");
        element.set("className", std::string("label"));
        if (control.labelFor)
            element.set("htmlFor", ControlId(design, control.labelFor));
        element.set("textContent", Translated(design, control));
        break;
    case ControlKind::TickBox:
        element = CreateElement("input");
        element.set("type", std::string("checkbox"));
        element.set("className", std::string("tickbox"));
        break;
    case ControlKind::PushButton:
        element = CreateElement("button");
        element.set("type", std::string("button"));
        element.set("className", std::string("button"));
        element.set("textContent", Translated(design, control));
        if (control.toolTip)
            element.set("title", Translate(design.context, control.toolTip));
        break;
    case ControlKind::TextBox:
        element = CreateElement("input");
        element.set("type", std::string("text"));
        element.set("className", std::string("textbox"));
        element.set("spellcheck", false);
        element.call<void>("setAttribute", std::string("autocomplete"), std::string("off"));
        element.call<void>("setAttribute", std::string("aria-label"), Translated(design, control));
        break;
    case ControlKind::Picture: {
        // The area cuts the picture off at its edges; the picture itself is shown unscaled.
        element = CreateElement("div");
        element.set("className", std::string("picture"));
        element.set("tabIndex", -1);
        element.call<void>("setAttribute", std::string("role"), std::string("img"));
        element.call<void>("setAttribute", std::string("aria-label"), Translated(design, control));
        val image = CreateElement("img");
        image.set("src", std::string("images/") + control.picture);
        image.set("srcset",
                  std::string("images/") + control.picture + " 1x, images/" + control.pictureTwice
                      + " 2x");
        image.set("alt", std::string(""));
        image.set("draggable", false);
        element.call<void>("appendChild", image);
        break;
    }
    }
    element.set("id", ControlId(design, control.name));
    element.call<void>("setAttribute", std::string("data-control"), std::string(control.name));
    Place(element, control.place, design.client);
    val style = element["style"];
    if (control.kind != ControlKind::TickBox && control.kind != ControlKind::Picture)
        style.set("font", FontCss(control.font));
    // Devanagari at the designs' pitch rather than its face's (rules/linepitch.h).
    if (control.kind == ControlKind::Label) {
        const int pitch = LinePitch(Translated(design, control), FontPixels(control.font));
        if (pitch != 0)
            style.set("lineHeight", Px(pitch));
    }
    if (control.alignment == TextAlignment::Centre)
        style.set("textAlign", std::string("center"));
    if (control.red)
        style.set("color", std::string("rgb(255, 0, 0)"));
    return element;
}

} // namespace

val BuildFrame(const WindowDesign &design)
{
    val frame = CreateElement("div");
    frame.set("className", std::string("window"));
    frame.set("id", std::string(design.name));
    frame.call<void>("setAttribute", std::string("role"), std::string("dialog"));
    frame.call<void>("setAttribute", std::string("aria-labelledby"),
                     std::string(design.name) + "-title");
    frame.call<void>("setAttribute", std::string("data-window"), std::string(design.name));
    // A click on the window's background keeps the keys in the window, as on the desktop.
    frame.set("tabIndex", -1);

    val titleBar = CreateElement("div");
    titleBar.set("className", std::string("titlebar"));
    val icon = CreateElement("img");
    icon.set("className", std::string("icon"));
    icon.set("src", std::string("images/") + design.icon);
    icon.set("alt", std::string(""));
    icon.set("draggable", false);
    val title = CreateElement("h1");
    title.set("className", std::string("title"));
    title.set("id", std::string(design.name) + "-title");
    title.set("textContent", Translate(design.context, design.title));
    titleBar.call<void>("appendChild", icon);
    titleBar.call<void>("appendChild", title);
    // The frame's own boxes, which the mouse presses and Tab passes by, as on the desktop.
    for (const auto &[kind, label] :
         {std::pair {"minimise", PageTextId::Minimise},
          std::pair {"maximise", PageTextId::Maximise}, std::pair {"close", PageTextId::Close}}) {
        val box = CreateElement("button");
        box.set("type", std::string("button"));
        box.set("className", std::string(kind));
        box.set("tabIndex", -1);
        box.call<void>("setAttribute", std::string("aria-label"), PageText(label));
        box.set("title", PageText(label));
        titleBar.call<void>("appendChild", box);
    }

    val client = CreateElement("div");
    client.set("className", std::string("client"));
    client["style"].set("width", Px(Pixels(design.client.width)));
    client["style"].set("height", Px(Pixels(design.client.height)));
    for (const ControlDesign &control : design.controls)
        client.call<void>("appendChild", BuildControl(design, control));

    // What a screen reader says of the window as it opens, after its title: shown nowhere.
    val description = CreateElement("span");
    description.set("className", std::string("description"));
    description.set("id", std::string(design.name) + "-description");
    description.set("hidden", true);
    if (design.description) {
        std::string text = Translate(design.context, design.description);
        if (design.window != Window::Form0 && design.window != Window::Form8) {
            text = Filled(Filled(text, "%1", std::to_string(static_cast<int>(design.window))), "%2",
                          std::to_string(kPageCount));
        }
        description.set("textContent", text);
    }
    frame.call<void>("setAttribute", std::string("aria-describedby"),
                     std::string(design.name) + "-description");
    frame.call<void>("appendChild", description);
    frame.call<void>("appendChild", titleBar);
    frame.call<void>("appendChild", client);
    return frame;
}
