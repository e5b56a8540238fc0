// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// The page's input: every press and key reaches the program here first, in the capture phase at
// the page's window, and goes to the input rules (common/input.h) before any control sees it, so
// that input aimed at one window never acts in the window that opens in its place. What the rules
// let through acts as on the desktop: Tab in the designed order, the frame's boxes, the title bar
// moving the window, the buttons' actions.

#include "web/input.h"

#include "common/fit.h"
#include "common/input.h"
#include "designs/designs.h"
#include "flow/windowops.h"
#include "web/frame.h"
#include "web/openwindows.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

using emscripten::val;

namespace {

// As the desktop tells a double-click, by the toolkit's default interval and distance
// (web/doubleclick.json, which the build reads).
constexpr DoubleClickLimits kDoubleClick {DOUBLE_CLICK_INTERVAL, DOUBLE_CLICK_DISTANCE};

InputRules g_inputRules;
// The click and double-click that follow a pointer press or release the rules ignored.
bool g_dropClick = false;
bool g_dropDoubleClick = false;
// The event being handled was kept by the page before the program came (start.js).
bool g_kept = false;
// The keys by their code, as the input rules number them.
std::map<std::string, std::uint64_t> g_keyNumbers;

val Document()
{
    return val::global("document");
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

void MoveFocus(Window window, const std::string &from, bool backwards)
{
    ControlElement(window, NextInTabOrder(DesignOf(window).tabOrder, from, backwards))
        .call<void>("focus");
}

// Fills in the event's time and window, and asks the input rules of it.
Verdict Decide(InputEvent &plain, const val &event, const std::optional<Window> &window)
{
    const double timeStamp = event["timeStamp"].as<double>();
    plain.time = timeStamp;
    plain.arrived = timeStamp;
    plain.window = InputNumberOf(window);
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
    OpenWindowState &state = *OpenState(window);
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

// The pointer moving a window, as the fitting rule says (common/fit.h).
void DragTo(const val &event)
{
    if (!g_drag)
        return;
    OpenWindowState *state = OpenState(g_drag->window);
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
    const std::string value = event["key"].as<std::string>();
    std::string code = event["code"].as<std::string>();
    const WindowKey key = BrowserKey(value, code);
    if (code.empty())
        code = "key:" + value;
    auto [number, added] = g_keyNumbers.try_emplace(code, g_keyNumbers.size() + 1);
    const val target = event["target"];
    const std::string tag = IsElement(target) ? target["tagName"].as<std::string>() : "";
    const bool onControl
        = tag == "BUTTON" || (tag == "INPUT" && target["type"].as<std::string>() == "checkbox");
    InputEvent plain;
    plain.kind = type == "keyup" ? InputKind::KeyRelease : InputKind::KeyPress;
    plain.code = number->second;
    plain.repeat = type == "keydown" && event["repeat"].as<bool>();
    plain.pressesFocusedControl = (key == WindowKey::Enter || key == WindowKey::Space) && onControl;
    const std::optional<Window> window = OpenWindowNamed(windowName);
    if (type == "keydown")
        g_dropClick = false;
    if (Decide(plain, event, window) == Verdict::Ignored) {
        Drop(event);
        return;
    }
    if (type == "keyup" || !window)
        return;
    if (key == WindowKey::Tab) {
        event.call<void>("preventDefault");
        // A Tab kept by the page has moved the focus in the window it brought already.
        if (!g_kept)
            MoveFocus(*window, ControlOf(target), event["shiftKey"].as<bool>());
        return;
    }
    // No window has a default or a cancel button: Enter and Escape do nothing but on a control
    // that takes them itself.
    if (key == WindowKey::Enter && tag == "INPUT")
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
    if (Ended())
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
    PressButton(*window, button.call<std::string>("getAttribute", std::string("data-control")));
}

void OnEvent(val event)
{
    const std::string type = event["type"].as<std::string>();
    if (type == "resize") {
        for (int index = 0; index < kWindowCount; ++index) {
            if (OpenState(static_cast<Window>(index)))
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
    if (!AnyWindowOpen() && !Ended())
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
    // From here on the program's own handling takes what the page kept until now; both stop and
    // start in the same task, so that no event is kept and handled too, or neither.
    const val early = view["selfRatingEarlyInput"];
    if (!early.isUndefined()) {
        const val types = early["types"];
        for (int index = 0; index < types["length"].as<int>(); ++index)
            view.call<void>("removeEventListener", types[index], early["keep"], true);
    }
    for (const char *type : {"pointerdown", "mousedown", "pointermove", "pointerup", "mouseup",
                             "pointercancel", "click", "dblclick", "keydown", "keyup", "focusin"}) {
        view.call<void>("addEventListener", std::string(type), listener, true);
    }
    view.call<void>("addEventListener", std::string("resize"), listener);
}

void TakeEarlyInput()
{
    val view = val::global("window");
    const val early = view["selfRatingEarlyInput"];
    if (early.isUndefined())
        return;
    const val events = early["events"];
    view.set("selfRatingEarlyInput", val::undefined());
    g_kept = true;
    for (int index = 0; index < events["length"].as<int>(); ++index)
        OnEvent(events[index]);
    g_kept = false;
}
