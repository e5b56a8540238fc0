// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// A window's frame in the page, built from its design: the title bar, and the client area with
// each control at its place, mirrored where the language runs right to left.

#include "web/frame.h"

#include "common/fit.h"
#include "common/fontstandins.h"
#include "common/input.h"
#include "common/linepitch.h"
#include "common/spoken.h"
#include "content/translatable.h"
#include "web/document.h"
#include "web/language.h"

#include <emscripten/bind.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

using emscripten::val;

void SetIcon(val &image, const char *icon)
{
    // The files that web/icons.py cuts from the icon, one per size.
    const std::string name = std::string(icon).substr(0, std::string(icon).rfind('.'));
    image.set("src", "images/" + name + "-16.ico");
    image.set("srcset", "images/" + name + "-16.ico 1x, images/" + name + "-32.ico 2x");
    image.set("width", 16);
    image.set("height", 16);
}

std::string Px(int pixels)
{
    return std::to_string(pixels) + "px";
}

val CreateElement(const char *tag)
{
    return val::global("document").call<val>("createElement", std::string(tag));
}

namespace {

// The page's own faces (web/start.css): the designs' two stand-ins for Latin, Greek and Cyrillic,
// which every page carries, and the one face of the core's table of scripts to faces that a page
// fetches for its language's script (web/catalogues.py).
const char *PageFace(const std::string &face)
{
    if (face == "Liberation Sans")
        return "\"Self-rating Sans\"";
    if (face == "DejaVu Sans")
        return "\"Self-rating Wide\"";
    for (const ScriptFace &row : ScriptFaces()) {
        if (row.face && face == row.face)
            return "\"Self-rating Script\"";
    }
    std::fprintf(stderr, "The page carries no face %s\n", face.c_str());
    std::abort();
}

int FontPixels(const FontDesign &font)
{
    return static_cast<int>(std::lround(font.points * 96.0 / 72.0));
}

std::string FontCss(const FontDesign &font)
{
    const int pixels = FontPixels(font);
    // The faces that stand in for the designs' (common/fontstandins.h), as the page carries them.
    std::string family;
    for (const char *face : FontStandIns(font.family)) {
        const std::string name = std::string(PageFace(face)) + ", ";
        if (family.find(name) == std::string::npos)
            family += name;
    }
    family += "sans-serif";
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
        // A level ("4+") reads from left to right in every language.
        element.set("dir", std::string("ltr"));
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
    return element;
}

// A control's place, face and alignment, given through its element's own style (never its
// style attribute, which a strict host's policy refuses).
void StyleControl(val element, const WindowDesign &design, const ControlDesign &control)
{
    Place(element, control.place, design.client);
    val style = element["style"];
    if (control.kind != ControlKind::TickBox && control.kind != ControlKind::Picture) {
        style.set("font", FontCss(control.font));
        // Laid out for touch, the style draws no text smaller than a finger's reading size.
        style.call<void>("setProperty", std::string("--designed-size"),
                         Px(FontPixels(control.font)));
        // Devanagari at the designs' pitch rather than its face's (common/linepitch.h), kept in
        // proportion where the touch layout sets the text larger.
        if (control.kind == ControlKind::Label) {
            const int pitch = LinePitch(Translated(design, control), FontPixels(control.font));
            if (pitch != 0)
                style.set("lineHeight",
                          std::to_string(static_cast<double>(pitch) / FontPixels(control.font)));
        }
    }
    if (control.alignment == TextAlignment::Centre)
        style.set("textAlign", std::string("center"));
    if (control.red)
        style.set("color", std::string("rgb(255, 0, 0)"));
}

// Where each control goes in the window laid out for touch: a grid of four columns, the outer
// two as wide as a finger, row after row as TouchRows gives them. A control alone in its row
// spans the whole width (a label) or stands where its middle was designed to be (at the start,
// the middle or the end); a tick box or picture takes an outer column beside its text.
void PlaceForTouch(const WindowDesign &design, val &client)
{
    const val elements = client["children"];
    int gridRow = 0;
    for (const std::vector<std::size_t> &row : TouchRows(design)) {
        const auto place = [&](std::size_t index, const char *columns, const char *justify) {
            val style = elements[index]["style"];
            style.set("gridRow", std::to_string(gridRow));
            style.set("gridColumn", std::string(columns));
            style.set("justifySelf", std::string(justify));
        };
        const auto kindOf = [&](std::size_t index) { return design.controls[index].kind; };
        if (row.size() == 2 && kindOf(row[0]) == ControlKind::TickBox) {
            ++gridRow;
            place(row[0], "1", "start");
            place(row[1], "2 / -1", "stretch");
        } else if (row.size() == 2) {
            ++gridRow;
            place(row[0], "1 / 3", kindOf(row[0]) == ControlKind::Label ? "stretch" : "start");
            place(row[1], "3 / -1", kindOf(row[1]) == ControlKind::Label ? "stretch" : "end");
        } else if (row.size() == 3) {
            ++gridRow;
            place(row[0], "1", "center");
            place(row[1], "2 / 4", "stretch");
            place(row[2], "4", "center");
        } else {
            for (const std::size_t index : row) {
                ++gridRow;
                const ControlDesign &control = design.controls[index];
                const int middle = control.place.left + control.place.width / 2;
                const char *justify = control.kind == ControlKind::Label ? "stretch"
                    : middle * 3 < design.client.width                   ? "start"
                    : middle * 3 > design.client.width * 2               ? "end"
                                                                         : "center";
                place(index, "1 / -1", justify);
            }
        }
    }
}

// The client area at its designed size, and every control in it at its place (the client's
// children are the design's controls, in its order).
void StyleClient(val client, const WindowDesign &design)
{
    client["style"].set("width", Px(Pixels(design.client.width)));
    client["style"].set("height", Px(Pixels(design.client.height)));
    const val elements = client["children"];
    for (std::size_t index = 0; index < design.controls.size(); ++index)
        StyleControl(elements[index], design, design.controls[index]);
    PlaceForTouch(design, client);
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
    SetIcon(icon, design.icon);
    icon.set("alt", std::string(""));
    icon.set("draggable", false);
    val title = CreateElement("h1");
    title.set("className", std::string("title"));
    title.set("id", std::string(design.name) + "-title");
    title.set("textContent", Translate(design.context, design.title));
    titleBar.call<void>("appendChild", icon);
    titleBar.call<void>("appendChild", title);
    // The frame's own boxes, which the mouse presses and Tab passes by, as on the desktop.
    for (const auto &[kind, label] : {std::pair {"minimise", DocumentTextId::Minimise},
                                      std::pair {"maximise", DocumentTextId::Maximise},
                                      std::pair {"close", DocumentTextId::Close}}) {
        val box = CreateElement("button");
        box.set("type", std::string("button"));
        box.set("className", std::string(kind));
        box.set("tabIndex", -1);
        box.call<void>("setAttribute", std::string("aria-label"), DocumentText(label));
        box.set("title", DocumentText(label));
        titleBar.call<void>("appendChild", box);
    }

    val client = CreateElement("div");
    client.set("className", std::string("client"));
    for (const ControlDesign &control : design.controls)
        client.call<void>("appendChild", BuildControl(design, control));
    StyleClient(client, design);

    // What a screen reader says of the window as it opens, after its title: shown nowhere.
    val description = CreateElement("span");
    description.set("className", std::string("description"));
    description.set("id", std::string(design.name) + "-description");
    description.set("hidden", true);
    description.set("textContent", WindowDescription(design));
    frame.call<void>("setAttribute", std::string("aria-describedby"),
                     std::string(design.name) + "-description");
    frame.call<void>("appendChild", description);
    frame.call<void>("appendChild", titleBar);
    frame.call<void>("appendChild", client);
    return frame;
}

namespace {

std::string GettingReadyId(const WindowDesign &design)
{
    return std::string(design.name) + "-getting-ready";
}

} // namespace

val ShippingFrame(const WindowDesign &design, val frame)
{
    frame.call<void>("setAttribute", std::string("data-shipped"),
                     val::global("document")["documentElement"]["lang"].as<std::string>());
    // Its buttons take presses before the program has come (they act once it has), and say so:
    // the style marks them (web/start.css), and a screen reader hears that they are not ready,
    // and why, from a note that it reads after them where it reads the page through and as
    // their description where it lands on one; the note is not shown.
    const val buttons = frame.call<val>("querySelectorAll", std::string("button[data-control]"));
    for (int index = 0; index < buttons["length"].as<int>(); ++index) {
        buttons[index].call<void>("setAttribute", std::string("aria-disabled"),
                                  std::string("true"));
        buttons[index].call<void>("setAttribute", std::string("aria-describedby"),
                                  GettingReadyId(design));
    }
    // The first control of the Tab order has the focus from the page's first moment, as in the
    // window that the program opens: a screen reader hears the same, and Tab goes on from there.
    const val first = frame.call<val>(
        "querySelector", std::string("#") + design.name + "-" + design.tabOrder.front());
    if (!first.isNull())
        first.call<void>("setAttribute", std::string("autofocus"), std::string(""));
    // Until the program has come, the page moves the focus by Tab where the program's Tab would
    // (web/start.js): each control names the controls before and after it, and the window the
    // first.
    const auto id
        = [&design](const char *control) { return std::string(design.name) + "-" + control; };
    for (const char *control : design.tabOrder) {
        val element = frame.call<val>("querySelector", "#" + id(control));
        if (element.isNull())
            continue;
        element.call<void>("setAttribute", std::string("data-tab-next"),
                           id(NextInTabOrder(design.tabOrder, control, false)));
        element.call<void>("setAttribute", std::string("data-tab-previous"),
                           id(NextInTabOrder(design.tabOrder, control, true)));
    }
    frame.call<void>("setAttribute", std::string("data-tab-first"),
                     id(NextInTabOrder(design.tabOrder, "", false)));
    val note = CreateElement("span");
    note.set("className", std::string("getting-ready"));
    note.set("id", GettingReadyId(design));
    note.set("textContent", DocumentText(DocumentTextId::GettingReady));
    if (buttons["length"].as<int>() > 0)
        buttons[buttons["length"].as<int>() - 1].call<void>("after", note);
    return frame;
}

val ShippedFrame(const WindowDesign &design)
{
    const val document = val::global("document");
    val frame = document.call<val>("getElementById", std::string(design.name));
    const std::string shipped("data-shipped");
    if (frame.isNull() || !frame.call<bool>("hasAttribute", shipped))
        return val::null();
    const bool sameLanguage = frame.call<std::string>("getAttribute", shipped)
        == document["documentElement"]["lang"].as<std::string>();
    frame.call<void>("removeAttribute", shipped);
    if (!sameLanguage) {
        frame.call<void>("remove");
        return val::null();
    }
    const val buttons = frame.call<val>("querySelectorAll", std::string("button[aria-disabled]"));
    for (int index = 0; index < buttons["length"].as<int>(); ++index) {
        buttons[index].call<void>("removeAttribute", std::string("aria-disabled"));
        buttons[index].call<void>("removeAttribute", std::string("aria-describedby"));
    }
    frame.call<void>("removeAttribute", std::string("data-tab-first"));
    const val moves = frame.call<val>("querySelectorAll", std::string("[data-tab-next]"));
    for (int index = 0; index < moves["length"].as<int>(); ++index) {
        moves[index].call<void>("removeAttribute", std::string("data-tab-next"));
        moves[index].call<void>("removeAttribute", std::string("data-tab-previous"));
    }
    const val first = frame.call<val>("querySelector", std::string("[autofocus]"));
    if (!first.isNull())
        first.call<void>("removeAttribute", std::string("autofocus"));
    const val note = document.call<val>("getElementById", GettingReadyId(design));
    if (!note.isNull())
        note.call<void>("remove");
    // The page places the window through its style sheet; from now on the program does, as for
    // every window it builds.
    StyleClient(frame.call<val>("querySelector", std::string(".client")), design);
    return frame;
}

namespace {

// The start window, as the program has it open, in the form the page is to bring it (for
// web/startwindow.mjs, which writes it into the page as the site is built).
val ShippedStartWindow()
{
    const WindowDesign &design = DesignOf(Window::Form0);
    const val open = val::global("document").call<val>("getElementById", std::string(design.name));
    return ShippingFrame(design, open.call<val>("cloneNode", true));
}

} // namespace

EMSCRIPTEN_BINDINGS(shipping)
{
    emscripten::function("shippedStartWindow", &ShippedStartWindow);
    // Below which side a touch screen is a phone, where the window is laid out for touch.
    emscripten::constant("phoneSide", kPhoneSide);
}
