// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// The window operations in the browser: each window is a frame in the page with real controls
// (web/frame.cpp), built from the same designs as the desktop's windows, and put on the page as
// the fitting rule says. The page's input reaches them through web/input.cpp.

#include "flow/windowops.h"

#include "common/fit.h"
#include "common/spoken.h"
#include "content/translatable.h"
#include "designs/designs.h"
#include "web/document.h"
#include "web/frame.h"
#include "web/language.h"
#include "web/openwindows.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using emscripten::val;

namespace {

std::vector<ButtonWiring> g_buttonWirings;

// What the input rules know a window by: a number of its own, never given again.
std::uint64_t g_windowsNumbered = 0;
// The page outside every window (the task bar), and the page that says the program has ended.
const std::uint64_t kDocumentNumber = ++g_windowsNumbered;
std::uint64_t g_endedDocumentNumber = 0;
std::array<std::optional<OpenWindowState>, kWindowCount> g_openWindows;
bool g_ended = false;

val Document()
{
    return val::global("document");
}

val &Element(Window window)
{
    std::optional<OpenWindowState> &state = g_openWindows[static_cast<std::size_t>(window)];
    if (!state) {
        std::fprintf(stderr, "Form%d is not open\n", static_cast<int>(window));
        std::abort();
    }
    return state->element;
}

// The frame as web/style.css draws it around the client area of a window at its designed size: a
// border of one pixel, and the title bar of 24 above.
constexpr int kBorder = 1;
constexpr int kTitleBar = 24;

void RemoveTaskButton(OpenWindowState &state)
{
    if (state.taskButton.isUndefined())
        return;
    val bar = state.taskButton["parentNode"];
    state.taskButton.call<void>("remove");
    state.taskButton = val::undefined();
    if (!bar.isNull() && bar["childElementCount"].as<int>() == 0)
        bar.call<void>("remove");
}

} // namespace

OpenWindowState *OpenState(Window window)
{
    std::optional<OpenWindowState> &state = g_openWindows[static_cast<std::size_t>(window)];
    return state ? &*state : nullptr;
}

val ControlElement(Window window, const char *name)
{
    val control = Element(window).call<val>("querySelector",
                                            std::string("[data-control=\"") + name + "\"]");
    if (control.isNull()) {
        std::fprintf(stderr, "Form%d has no control named %s\n", static_cast<int>(window), name);
        std::abort();
    }
    return control;
}

std::optional<Window> OpenWindowNamed(const std::string &name)
{
    for (int index = 0; index < kWindowCount; ++index) {
        const auto window = static_cast<Window>(index);
        if (g_openWindows[index] && name == DesignOf(window).name)
            return window;
    }
    return std::nullopt;
}

bool AnyWindowOpen()
{
    for (const std::optional<OpenWindowState> &state : g_openWindows) {
        if (state)
            return true;
    }
    return false;
}

void End()
{
    g_ended = true;
    g_endedDocumentNumber = ++g_windowsNumbered;
    DestroyWindows();
    ShowEnded();
}

bool Ended()
{
    return g_ended;
}

val FocusWithoutScrolling()
{
    val options = val::object();
    options.set("preventScroll", true);
    return options;
}

void Fit(Window window, bool opening)
{
    OpenWindowState &state = *g_openWindows[static_cast<std::size_t>(window)];
    const WindowDesign &design = DesignOf(window);
    const val view = val::global("window");
    val frame = state.element;
    // The viewport measured with the frame at its top-left corner, where it runs off no side: a
    // frame left where it runs off would bring scroll bars into the measure (the page's own
    // start window at its designed place in a narrow viewport) that are gone once it is placed.
    frame["style"].set("left", Px(0));
    frame["style"].set("top", Px(0));
    const Viewport viewport {
        Document()["documentElement"]["clientWidth"].as<double>(), view["innerHeight"].as<double>(),
        view.call<val>("matchMedia", std::string("(pointer: coarse)"))["matches"].as<bool>()};
    const auto [left, top] = state.movedTo.value_or(std::pair {
        Pixels(design.client.left) - kBorder, Pixels(design.client.top) - kBorder - kTitleBar});
    const Area frameArea {
        static_cast<double>(left), static_cast<double>(top),
        static_cast<double>(Pixels(design.client.width) + 2 * kBorder),
        static_cast<double>(Pixels(design.client.height) + 2 * kBorder + kTitleBar)};
    const Placement placement = PlaceInViewport(frameArea, viewport, state.maximised);
    frame["classList"].call<void>("toggle", std::string("touch"),
                                  placement.layout == WindowLayout::Touch);
    if (placement.layout == WindowLayout::Maximised) {
        // The client area grows to fill the viewport; its controls stay where they are.
        val clientStyle = frame.call<val>("querySelector", std::string(".client"))["style"];
        clientStyle.set("width", Px(static_cast<int>(viewport.width) - 2 * kBorder));
        clientStyle.set("height", Px(static_cast<int>(viewport.height) - 2 * kBorder - kTitleBar));
    }
    frame["style"].set("left", Px(static_cast<int>(placement.left)));
    frame["style"].set("top", Px(static_cast<int>(placement.top)));
    if (opening)
        view.call<void>("scrollTo", 0, placement.top);
}

void Maximise(Window window)
{
    OpenWindowState &state = *g_openWindows[static_cast<std::size_t>(window)];
    state.maximised = !state.maximised;
    val frame = state.element;
    val box = frame.call<val>("querySelector", std::string(".maximise"));
    const std::string label
        = DocumentText(state.maximised ? DocumentTextId::Restore : DocumentTextId::Maximise);
    box.call<void>("setAttribute", std::string("aria-label"), label);
    box.set("title", label);
    frame["classList"].call<void>("toggle", std::string("maximised"), state.maximised);
    if (!state.maximised) {
        const WindowDesign &design = DesignOf(window);
        val client = frame.call<val>("querySelector", std::string(".client"));
        client["style"].set("width", Px(Pixels(design.client.width)));
        client["style"].set("height", Px(Pixels(design.client.height)));
    }
    Fit(window);
}

void Minimise(Window window)
{
    OpenWindowState &state = *g_openWindows[static_cast<std::size_t>(window)];
    const WindowDesign &design = DesignOf(window);
    val bar = Document().call<val>("getElementById", std::string("taskbar"));
    if (bar.isNull()) {
        bar = CreateElement("div");
        bar.set("id", std::string("taskbar"));
        Desktop().call<void>("appendChild", bar);
    }
    val button = CreateElement("button");
    button.set("type", std::string("button"));
    button.set("className", std::string("task"));
    button.call<void>("setAttribute", std::string("data-restores"), std::string(design.name));
    val icon = CreateElement("img");
    SetIcon(icon, design.icon);
    icon.set("alt", std::string(""));
    button.call<void>("appendChild", icon);
    button.call<void>("append", Translate(design.context, design.title));
    bar.call<void>("appendChild", button);
    state.focusBefore = Document()["activeElement"];
    state.taskButton = button;
    state.element.set("hidden", true);
    button.call<void>("focus");
}

void Restore(const std::string &name)
{
    const std::optional<Window> window = OpenWindowNamed(name);
    if (!window)
        return;
    OpenWindowState &state = *g_openWindows[static_cast<std::size_t>(*window)];
    RemoveTaskButton(state);
    state.element.set("hidden", false);
    Fit(*window);
    if (!state.focusBefore.isUndefined() && state.element.call<bool>("contains", state.focusBefore))
        state.focusBefore.call<void>("focus");
    else
        ControlElement(*window, DesignOf(*window).tabOrder.front()).call<void>("focus");
}

std::uint64_t InputNumberOf(const std::optional<Window> &window)
{
    if (window)
        return g_openWindows[static_cast<std::size_t>(*window)]->number;
    return g_ended ? g_endedDocumentNumber : kDocumentNumber;
}

void PressButton(Window window, const std::string &button)
{
    for (const ButtonWiring &wiring : g_buttonWirings) {
        if (wiring.window == window && button == wiring.button) {
            wiring.onClick();
            return;
        }
    }
}

void WireButtons(std::span<const ButtonWiring> wirings)
{
    g_buttonWirings.assign(wirings.begin(), wirings.end());
}

void OpenWindow(Window window)
{
    std::optional<OpenWindowState> &state = g_openWindows[static_cast<std::size_t>(window)];
    const WindowDesign &design = DesignOf(window);
    // Past the start window, a pass is under way: leaving the page would lose it.
    if (window != Window::Form0)
        AskBeforeLeaving(true);
    bool takenOver = false;
    if (!state) {
        state.emplace();
        state->number = ++g_windowsNumbered;
        // The start window comes with the page, painted before the program ran: taken over as is.
        state->element = ShippedFrame(design);
        takenOver = !state->element.isNull();
        if (!takenOver) {
            state->element = BuildFrame(design);
            Desktop().call<void>("appendChild", state->element);
        }
    } else if (!state->taskButton.isUndefined()) {
        Restore(design.name);
    }
    Fit(window, true);
    // The window the page brought keeps the focus on the control where the user had it (the
    // page's own, or one clicked), so that a screen reader hears no move of it.
    const val focused = Document()["activeElement"];
    if (!takenOver || !state->element.call<bool>("contains", focused)
        || focused.call<val>("closest", std::string("[data-control]")).isNull()) {
        // In the same task as the window it takes the place of goes: a screen reader hears of
        // one move of the focus, into this window from the threshold (PutThreshold).
        ControlElement(window, design.tabOrder.front())
            .call<void>("focus", FocusWithoutScrolling());
    }
    SetDocumentTitle(DocumentTitle(design));
}

void CloseWindow(Window window)
{
    std::optional<OpenWindowState> &state = g_openWindows[static_cast<std::size_t>(window)];
    if (state) {
        RemoveTaskButton(*state);
        CaretToThreshold();
        state->element.call<void>("remove");
        state.reset();
    }
}

void EndProgram()
{
    End();
}

std::int16_t ReadTickBox(Window window, const char *tickBox)
{
    return ControlElement(window, tickBox)["checked"].as<bool>() ? 1 : 0;
}

void SetText(Window window, const char *textBox, const char *text)
{
    ControlElement(window, textBox).set("value", std::string(text));
    // The first text written into the level box is said with the window.
    const WindowDesign &design = DesignOf(window);
    for (const ControlDesign &control : design.controls) {
        if (std::string(control.name) != textBox || !control.describesWindow)
            continue;
        val description = Element(window).call<val>(
            "querySelector", std::string("#") + design.name + "-description");
        if (!description["textContent"].as<std::string>().empty())
            return;
        description.set("textContent", LevelDescription(design, control, text));
    }
}

void DestroyWindows()
{
    for (int index = 0; index < kWindowCount; ++index)
        CloseWindow(static_cast<Window>(index));
}

// The frame around the client area, for web/startwindow.mjs: the viewport in which the page's
// own start window stands where the program keeps it.
EMSCRIPTEN_BINDINGS(frame)
{
    emscripten::constant("frameBorder", kBorder);
    emscripten::constant("titleBar", kTitleBar);
}
