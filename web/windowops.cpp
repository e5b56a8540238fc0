// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// The window operations in the browser: each window is a frame in the page with real controls
// (web/frame.cpp), built from the same designs as the desktop's windows. Every press and key
// reaches the program here first, in the capture phase at the document, so that input aimed at
// one window never acts in the window that opens in its place.

#include "flow/windowops.h"

#include "web/frame.h"
#include "web/input.h"
#include "web/language.h"
#include "web/page.h"
#include "content/translatable.h"
#include "designs/designs.h"
#include "rules/fit.h"
#include "rules/input.h"
#include "rules/spoken.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

using emscripten::val;

namespace {

// As the desktop tells a double-click: the toolkit's interval and distance.
constexpr DoubleClickLimits kDoubleClick {400, 5}; // milliseconds, pixels

std::vector<ButtonWiring> g_buttonWirings;

// What the input rules know a window by: a number of its own, never given again.
std::uint64_t g_windowsNumbered = 0;
// The page outside every window (the task bar), and the page that says the program has ended.
const std::uint64_t kPageNumber = ++g_windowsNumbered;
std::uint64_t g_endedPageNumber = 0;

struct OpenWindowState
{
    val element = val::undefined();
    std::uint64_t number = ++g_windowsNumbered;
    // Filling the viewport, from its frame's maximise box.
    bool maximised = false;
    // Minimised: the button that brings it back, and the control that had the focus.
    val taskButton = val::undefined();
    val focusBefore = val::undefined();
};
std::array<std::optional<OpenWindowState>, kWindowCount> g_openWindows;
bool g_ended = false;

InputRules g_inputRules;
// The click and double-click that follow a pointer press or release the rules ignored.
bool g_dropClick = false;
bool g_dropDoubleClick = false;
// The keys by their code, as the input rules number them.
std::map<std::string, std::uint64_t> g_keyNumbers;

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

bool IsElement(const val &target)
{
    static const val element = val::global("Element");
    return !target.isNull() && !target.isUndefined() && target.instanceof (element);
}

// The name of the window that an event's target lies in ("" for none).
std::string WindowOf(const val &target)
{
    if (!IsElement(target))
        return "";
    const val frame = target.call<val>("closest", std::string("[data-window]"));
    return frame.isNull() ? ""
                          : frame.call<std::string>("getAttribute", std::string("data-window"));
}

std::string ControlOf(const val &target)
{
    if (!IsElement(target))
        return "";
    const val control = target.call<val>("closest", std::string("[data-control]"));
    return control.isNull()
        ? ""
        : control.call<std::string>("getAttribute", std::string("data-control"));
}

void Drop(val &event)
{
    event.call<void>("preventDefault");
    event.call<void>("stopImmediatePropagation");
}

void End()
{
    g_ended = true;
    g_endedPageNumber = ++g_windowsNumbered;
    DestroyWindows();
    ShowEnded();
}

// Moves the open window onto the viewport as the fit rule says (rules/fit.h), scaled down to the
// viewport's width where it is wider.
void Fit(Window window)
{
    const WindowDesign &design = DesignOf(window);
    val frame = Element(window);
    const val view = val::global("window");
    const double viewWidth = Document()["documentElement"]["clientWidth"].as<double>();
    const double viewHeight = view["innerHeight"].as<double>();
    // The frame as the style draws it around the client area: its border and title bar.
    val client = frame.call<val>("querySelector", std::string(".client"));
    val style = frame["style"];
    if (g_openWindows[static_cast<std::size_t>(window)]->maximised) {
        // The client area grows to fill the viewport; its controls stay where they are.
        const double aroundWidth
            = frame["offsetWidth"].as<double>() - client["offsetWidth"].as<double>();
        const double aroundHeight
            = frame["offsetHeight"].as<double>() - client["offsetHeight"].as<double>();
        client["style"].set("width", Px(static_cast<int>(viewWidth - aroundWidth)));
        client["style"].set("height", Px(static_cast<int>(viewHeight - aroundHeight)));
        style.set("left", std::string("0px"));
        style.set("top", std::string("0px"));
        style.set("transform", std::string(""));
        return;
    }
    const double width = frame["offsetWidth"].as<double>();
    const double height = frame["offsetHeight"].as<double>();
    double left = Pixels(design.client.left) - frame["clientLeft"].as<double>()
        - client["offsetLeft"].as<double>();
    double top = Pixels(design.client.top) - frame["clientTop"].as<double>()
        - client["offsetTop"].as<double>();
    const Fitted fitted
        = FitOnto({left, top, width, height}, {0, 0, viewWidth, viewHeight}, Scaling::DownToWidth);
    const double scale = fitted.scale;
    left = fitted.left;
    top = fitted.top;
    style.set("left", Px(static_cast<int>(left)));
    style.set("top", Px(static_cast<int>(top)));
    style.set("transform", scale < 1 ? "scale(" + std::to_string(scale) + ")" : std::string(""));
}

void Maximise(Window window)
{
    OpenWindowState &state = *g_openWindows[static_cast<std::size_t>(window)];
    state.maximised = !state.maximised;
    val frame = state.element;
    val box = frame.call<val>("querySelector", std::string(".maximise"));
    const std::string label
        = PageText(state.maximised ? PageTextId::Restore : PageTextId::Maximise);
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

// Takes the window off the screen, still open, and puts a button for it at the foot of the page.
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
    icon.set("src", std::string("images/") + design.icon);
    icon.set("alt", std::string(""));
    button.call<void>("appendChild", icon);
    button.call<void>("append", Translate(design.context, design.title));
    bar.call<void>("appendChild", button);
    state.focusBefore = Document()["activeElement"];
    state.taskButton = button;
    state.element.set("hidden", true);
    button.call<void>("focus");
}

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

// Brings a minimised window back, with the focus where it was.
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

void MoveFocus(Window window, const std::string &from, bool backwards)
{
    const std::vector<const char *> &order = DesignOf(window).tabOrder;
    const int count = static_cast<int>(order.size());
    int at = -1;
    for (int index = 0; index < count; ++index) {
        if (from == order[index])
            at = index;
    }
    const int next = at < 0 ? 0 : (at + (backwards ? count - 1 : 1)) % count;
    ControlElement(window, order[next]).call<void>("focus");
}

bool PressesControl(const std::string &key)
{
    return key == " " || key == "Enter";
}

// What the input rules know the window by that the event reached.
std::uint64_t NumberOf(const std::optional<Window> &window)
{
    if (window)
        return g_openWindows[static_cast<std::size_t>(*window)]->number;
    return g_ended ? g_endedPageNumber : kPageNumber;
}

Verdict Decide(InputEvent plain, const val &event, const std::optional<Window> &window)
{
    const double timeStamp = event["timeStamp"].as<double>();
    plain.time = timeStamp;
    plain.arrived = timeStamp;
    plain.window = NumberOf(window);
    return g_inputRules.Decide(plain, kDoubleClick);
}

void OnPointerEvent(val &event, const std::string &type, const std::string &windowName)
{
    const int button = event["button"].as<int>();
    InputEvent plain;
    plain.kind = type == "pointerdown" ? InputKind::ButtonPress
        : type == "pointerup"          ? InputKind::ButtonRelease
                                       : InputKind::ButtonFollow;
    plain.code = static_cast<std::uint64_t>(button + 1);
    plain.x = event["clientX"].as<double>();
    plain.y = event["clientY"].as<double>();
    if (plain.kind == InputKind::ButtonPress)
        g_dropClick = g_dropDoubleClick = false;
    if (type == "dblclick" && g_dropDoubleClick) {
        Drop(event);
        return;
    }
    if (Decide(plain, event, OpenWindowNamed(windowName)) == Verdict::Acts) {
        // The frame's title bar and boxes take no focus: the keys stay with the control.
        const val target = event["target"];
        if (type == "mousedown" && IsElement(target)
            && !target.call<val>("closest", std::string(".titlebar")).isNull())
            event.call<void>("preventDefault");
        return;
    }
    // The click and the double-click that the release brings go with their press.
    if (plain.kind == InputKind::ButtonRelease)
        g_dropClick = g_dropDoubleClick = true;
    Drop(event);
}

void OnKeyEvent(val &event, const std::string &type, const std::string &windowName)
{
    const std::string key = event["key"].as<std::string>();
    std::string code = event["code"].as<std::string>();
    if (code.empty())
        code = "key:" + key;
    auto [number, added] = g_keyNumbers.try_emplace(code, g_keyNumbers.size() + 1);
    const val target = event["target"];
    const std::string tag = IsElement(target) ? target["tagName"].as<std::string>() : "";
    const bool onControl
        = tag == "BUTTON" || (tag == "INPUT" && target["type"].as<std::string>() == "checkbox");
    InputEvent plain;
    plain.kind = type == "keyup" ? InputKind::KeyRelease : InputKind::KeyPress;
    plain.code = number->second;
    plain.repeat = type == "keydown" && event["repeat"].as<bool>();
    plain.pressesFocusedControl = PressesControl(key) && onControl;
    const std::optional<Window> window = OpenWindowNamed(windowName);
    if (type == "keydown")
        g_dropClick = false;
    if (Decide(plain, event, window) == Verdict::Ignored) {
        Drop(event);
        return;
    }
    if (type == "keyup" || !window)
        return;
    if (key == "Tab") {
        event.call<void>("preventDefault");
        MoveFocus(*window, ControlOf(target), event["shiftKey"].as<bool>());
        return;
    }
    // No window has a default or a cancel button: Enter and Escape do nothing but on a control
    // that takes them itself.
    if (key == "Enter" && tag == "INPUT")
        event.call<void>("preventDefault");
}

void OnClick(val &event, const std::string &windowName)
{
    if (g_dropClick) {
        g_dropClick = false;
        Drop(event);
        return;
    }
    const std::optional<Window> window = OpenWindowNamed(windowName);
    if (g_ended)
        return; // the link that starts the program again
    const val target = event["target"];
    const val task = IsElement(target) ? target.call<val>("closest", std::string("[data-restores]"))
                                       : val::null();
    if (!task.isNull()) {
        Restore(task.call<std::string>("getAttribute", std::string("data-restores")));
        return;
    }
    if (!window) {
        Drop(event);
        return;
    }
    if (target.call<val>("closest", std::string(".close")).as<bool>()) {
        CloseWindow(*window);
        return;
    }
    if (target.call<val>("closest", std::string(".minimise")).as<bool>()) {
        Minimise(*window);
        return;
    }
    if (target.call<val>("closest", std::string(".maximise")).as<bool>()) {
        Maximise(*window);
        return;
    }
    // A statement's text does not tick its box: only the box itself does.
    if (target.call<val>("closest", std::string("label")).as<bool>()) {
        event.call<void>("preventDefault");
        return;
    }
    const val button = target.call<val>("closest", std::string("button[data-control]"));
    if (button.isNull())
        return;
    const std::string name = button.call<std::string>("getAttribute", std::string("data-control"));
    for (const ButtonWiring &wiring : g_buttonWirings) {
        if (wiring.window == *window && name == wiring.button) {
            wiring.onClick();
            return;
        }
    }
}

void OnEvent(val event)
{
    const std::string type = event["type"].as<std::string>();
    if (type == "resize") {
        for (int index = 0; index < kWindowCount; ++index) {
            if (g_openWindows[index])
                Fit(static_cast<Window>(index));
        }
        return;
    }
    const std::string windowName = WindowOf(event["target"]);
    if (type == "keydown" || type == "keyup")
        OnKeyEvent(event, type, windowName);
    else if (type == "click")
        OnClick(event, windowName);
    else
        OnPointerEvent(event, type, windowName);
    // The user closed the one open window: the program ends.
    if (!AnyWindowOpen() && !g_ended)
        End();
}

} // namespace

EMSCRIPTEN_BINDINGS(selfrating)
{
    emscripten::function("onEvent", &OnEvent);
}

void ListenToInput()
{
    const val listener = val::module_property("onEvent");
    for (const char *type : {"pointerdown", "mousedown", "pointerup", "mouseup", "click",
                             "dblclick", "keydown", "keyup"}) {
        Document().call<void>("addEventListener", std::string(type), listener, true);
    }
    val::global("window").call<void>("addEventListener", std::string("resize"), listener);
}

void WireButtons(std::span<const ButtonWiring> wirings)
{
    g_buttonWirings.assign(wirings.begin(), wirings.end());
}

void OpenWindow(Window window)
{
    std::optional<OpenWindowState> &state = g_openWindows[static_cast<std::size_t>(window)];
    const WindowDesign &design = DesignOf(window);
    if (!state) {
        state = OpenWindowState {BuildFrame(design)};
        Desktop().call<void>("appendChild", state->element);
    } else if (!state->taskButton.isUndefined()) {
        Restore(design.name);
    }
    Fit(window);
    ControlElement(window, design.tabOrder.front()).call<void>("focus");
    SetPageTitle(Translate(design.context, design.title));
}

void CloseWindow(Window window)
{
    std::optional<OpenWindowState> &state = g_openWindows[static_cast<std::size_t>(window)];
    if (state) {
        RemoveTaskButton(*state);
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
