// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string_view>

// The rules that keep what the user aimed at one window from acting anywhere else, over plain
// events: each window layer turns its toolkit's presses, releases and keys into InputEvents, asks
// the rules for a verdict before any control sees them, and drops what they ignore.
//
// - A window that is closed, or closing, takes no input at all: a press, release or key that
//   reaches it late (queued for it before it closed, or sent again by a screen reader's bridge)
//   does nothing, however late it comes.
// - The second press of a double-click, one that comes within the double-click interval and
//   distance of the press before it with the same button, does nothing when it reaches a window
//   other than the one that took the first press, and neither does its release.
// - A key press that comes within the double-click interval after the latest press (of a key or
//   a mouse button) that acted, in another window, was typed ahead at that window: it does
//   nothing in this one, nor does its release. Keys pressed after that act at once.
// - A key still held down when it reaches a window other than the one that took its press does
//   nothing there until it is really released. A press with the timestamp of the key's release
//   just before it is a repeat (the X server repeats a held key as such a pair), as is one that
//   the toolkit marks as a repeat.
// - On a button or a tick box, a held Enter or Space presses it once: its repeats do nothing, so
//   that a held Space ticks a box once, not on and off. Elsewhere held keys repeat as usual.
//
// Times are the events' own timestamps where both events compared carry one, and otherwise the
// moments they arrived: a screen reader's bridge sends keys again without a timestamp.

enum class InputKind {
    ButtonPress,
    // What the toolkit sends after a press for the same button (a double-click event) but the
    // release: it goes with its press.
    ButtonFollow,
    ButtonRelease,
    KeyPress,
    KeyRelease,
};

struct InputEvent
{
    InputKind kind = InputKind::ButtonPress;
    // The event's own timestamp in milliseconds, where it carries one.
    std::optional<double> time;
    // When it reached the program, in milliseconds on a clock of the layer's.
    double arrived = 0;
    // The window it reached: a number the layer gives each window it opens, never 0 and never
    // given again to another window.
    std::uint64_t window = 0;
    // That window is closed or closing.
    bool windowClosed = false;
    // The mouse button, or the physical key, as the layer numbers them.
    std::uint64_t code = 0;
    // Where a button was pressed, on the screen, in pixels.
    double x = 0;
    double y = 0;
    // The toolkit marks the key press as a repeat of a held key.
    bool repeat = false;
    // The key is Enter or Space (or Select) and the focus is on a button or a tick box.
    bool pressesFocusedControl = false;
};

// The toolkit's double-click interval (milliseconds) and distance (pixels).
struct DoubleClickLimits
{
    double interval;
    double distance;
};

enum class Verdict { Acts, Ignored };

class InputRules
{
public:
    // What becomes of the event; the rules learn from it either way.
    Verdict Decide(const InputEvent &event, const DoubleClickLimits &limits);

private:
    struct Moment
    {
        std::optional<double> time;
        double arrived = 0;
    };
    static bool WithinInterval(const Moment &earlier, const Moment &later,
                               const DoubleClickLimits &limits);
    bool IgnoresButton(const InputEvent &event, const DoubleClickLimits &limits);
    bool IgnoresKey(const InputEvent &event, const DoubleClickLimits &limits);

    // The latest press of a key or a mouse button that acted, and the window it acted in.
    struct Press
    {
        bool any = false;
        Moment at;
        std::uint64_t window = 0;
    };
    Press m_lastPress;

    // The latest press of a mouse button, and the window that took the first press of the
    // double-click it belongs to.
    struct Click
    {
        Moment at;
        double x = 0;
        double y = 0;
        std::optional<std::uint64_t> button;
    };
    Click m_lastClick;
    std::uint64_t m_clickWindow = 0;
    // Buttons whose press was ignored: what follows it, and its release, are ignored too.
    std::map<std::uint64_t, bool> m_ignoredButtons;

    struct Key
    {
        // The window that took the key's latest new press (0: none, or ignored).
        std::uint64_t window = 0;
        // Held down into another window, or its press ignored: ignored until really released.
        bool outlived = false;
        bool released = false;
        std::optional<double> releasedAt;
    };
    std::map<std::uint64_t, Key> m_keys;
};

// Whether the later of two presses is the second of a double-click after the earlier: the same
// button, within the double-click interval and distance. A window's title bar maximises or
// restores the window on such a press, as a window manager does.
bool IsSecondPress(const InputEvent &earlier, const InputEvent &later,
                   const DoubleClickLimits &limits);

// The keys that the windows take themselves: Tab moves the focus, Enter and Space press the
// focused button or tick box.
enum class WindowKey { Other, Tab, Enter, Space };

// Which of them a browser's key event is, from the two names it gives the key (the UI Events
// names): its value, and its physical key's code. The value says it where the browser names it;
// where the browser leaves it unnamed ("Unidentified": WebKitGTK's Shift+Tab) or gives none, the
// code does, for the keys that every layout puts in the same place.
WindowKey BrowserKey(std::string_view key, std::string_view code);

// The control that Tab moves the focus to from the given one, round the window's Tab order
// (Shift+Tab: backwards); the first of the order where the focus is on none of its controls.
const char *NextInTabOrder(std::span<const char *const> order, std::string_view from,
                           bool backwards);
