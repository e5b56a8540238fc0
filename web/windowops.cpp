// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// The window operations in the browser: each window is a frame in the page with real controls
// (web/frame.cpp), built from the same designs as the desktop's windows. Every press and key
// reaches the program here first, in the capture phase at the page's window, so that input aimed
// at one window never acts in the window that opens in its place.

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
#include <utility>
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
    // Where the user moved its frame by the title bar, if they did.
    std::optional<std::pair<int, int>> movedTo;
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

// The frame as web/style.css draws it around the client area of a window at its designed size: a
// border of one pixel, and the title bar of 24 above.
constexpr int kBorder = 1;
constexpr int kTitleBar = 24;

// Focus moves the keyboard's place and nothing else: the window has just been scrolled to its top.
val FocusWithoutScrolling()
{
    val options = val::object();
    options.set("preventScroll", true);
    return options;
}

// Lays the open window out and puts it where the fitting rule (rules/fit.h) says; one that opens
// is scrolled to its top.
void Fit(Window window, bool opening = false)
{
    OpenWindowState &state = *g_openWindows[static_cast<std::size_t>(window)];
    const WindowDesign &design = DesignOf(window);
    const val view = val::global("window");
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
    val frame = state.element;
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

// A window being moved by its title bar: the frame, and where the press and the frame were.
struct Drag
{
    Window window;
    val frame = val::undefined();
    double x;
    double y;
    int left;
    int top;
};
std::optional<Drag> g_drag;
// The latest press that acted on a title bar (and not on one of its boxes), if the latest press
// was one.
std::optional<InputEvent> g_titleBarPress;

bool OnTitleBar(const val &target)
{
    return IsElement(target) && !target.call<val>("closest", std::string(".titlebar")).isNull()
        && target.call<val>("closest", std::string("button")).isNull();
}

// A press on a window's title bar: the second of a double-click maximises or restores the
// window, as on the desktop; any other starts moving it, unless it fills the viewport's width.
void PressTitleBar(const val &event, const InputEvent &press, Window window)
{
    OpenWindowState &state = *g_openWindows[static_cast<std::size_t>(window)];
    const bool touch = state.element["classList"].call<bool>("contains", std::string("touch"));
    if (g_titleBarPress && IsSecondPress(*g_titleBarPress, press, kDoubleClick)) {
        g_titleBarPress.reset();
        if (!touch)
            Maximise(window);
        return;
    }
    g_titleBarPress = press;
    if (state.maximised || touch)
        return;
    const val style = state.element["style"];
    g_drag = Drag {window,
                   state.element,
                   event["clientX"].as<double>(),
                   event["clientY"].as<double>(),
                   std::atoi(style["left"].as<std::string>().c_str()),
                   std::atoi(style["top"].as<std::string>().c_str())};
}

// The pointer moving a window, as the fitting rule says (rules/fit.h).
void DragTo(const val &event)
{
    if (!g_drag)
        return;
    std::optional<OpenWindowState> &state = g_openWindows[static_cast<std::size_t>(g_drag->window)];
    if (!state || !state->element.strictlyEquals(g_drag->frame)
        || (event["buttons"].as<int>() & 1) == 0) {
        g_drag.reset();
        return;
    }
    const val view = val::global("window");
    const Area frame {static_cast<double>(g_drag->left), static_cast<double>(g_drag->top),
                      state->element["offsetWidth"].as<double>(), 0};
    const Fitted moved = MovedBy(frame, event["clientX"].as<double>() - g_drag->x,
                                 event["clientY"].as<double>() - g_drag->y,
                                 {Document()["documentElement"]["clientWidth"].as<double>(),
                                  view["innerHeight"].as<double>(), false});
    const int left = static_cast<int>(moved.left);
    const int top = static_cast<int>(moved.top);
    state->element["style"].set("left", Px(left));
    state->element["style"].set("top", Px(top));
    state->movedTo = std::pair {left, top};
}

// A press on a window's empty client area takes no focus, as on the desktop: the focus goes
// back to the control that had it.
void OnFocus(const val &event)
{
    const val target = event["target"];
    if (!IsElement(target) || !target["classList"].call<bool>("contains", std::string("window")))
        return;
    const std::optional<Window> window = OpenWindowNamed(WindowOf(target));
    if (!window)
        return;
    const val before = event["relatedTarget"];
    if (IsElement(before) && target.call<bool>("contains", before)
        && !before.call<val>("closest", std::string("[data-control]")).isNull())
        before.call<void>("focus", FocusWithoutScrolling());
    else
        ControlElement(*window, DesignOf(*window).tabOrder.front())
            .call<void>("focus", FocusWithoutScrolling());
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
    if (plain.kind != InputKind::ButtonFollow || type == "pointercancel")
        g_drag.reset();
    const std::optional<Window> window = OpenWindowNamed(windowName);
    if (Decide(plain, event, window) == Verdict::Acts) {
        const val target = event["target"];
        if (plain.kind == InputKind::ButtonPress) {
            plain.time = event["timeStamp"].as<double>();
            plain.arrived = *plain.time;
            if (window && button == 0 && OnTitleBar(target))
                PressTitleBar(event, plain, *window);
            else
                g_titleBarPress.reset();
        }
        // The frame's title bar and boxes and the windows' labels take no focus: the keys stay
        // with the control, and no text is selected.
        if (type == "mousedown" && IsElement(target)
            && !target.call<val>("closest", std::string(".titlebar, .label")).isNull())
            event.call<void>("preventDefault");
        return;
    }
    g_titleBarPress.reset();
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
    if (type == "pointermove") {
        DragTo(event);
        return;
    }
    if (type == "focusin") {
        OnFocus(event);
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
    // On the browser's window object rather than on the document: the browser tells a screen
    // reader that everything inside an element that listens for clicks is "clickable", and the
    // window object is no element.
    const val listener = val::module_property("onEvent");
    val view = val::global("window");
    for (const char *type : {"pointerdown", "mousedown", "pointermove", "pointerup", "mouseup",
                             "pointercancel", "click", "dblclick", "keydown", "keyup", "focusin"}) {
        view.call<void>("addEventListener", std::string(type), listener, true);
    }
    view.call<void>("addEventListener", std::string("resize"), listener);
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
    if (!state) {
        state.emplace();
        // The start window comes with the page, painted before the program ran: taken over as is.
        state->element = ShippedFrame(design);
        if (state->element.isNull()) {
            state->element = BuildFrame(design);
            Desktop().call<void>("appendChild", state->element);
        }
    } else if (!state->taskButton.isUndefined()) {
        Restore(design.name);
    }
    Fit(window, true);
    // In the same task as the window it takes the place of goes: a screen reader hears of one
    // move of the focus, into this window from the threshold (PutThreshold).
    ControlElement(window, design.tabOrder.front()).call<void>("focus", FocusWithoutScrolling());
    SetPageTitle(PageTitle(design));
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
