// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "common/input.h"

#include <algorithm>
#include <cmath>

bool InputRules::WithinInterval(const Moment &earlier, const Moment &later,
                                const DoubleClickLimits &limits)
{
    const double gap = earlier.time && later.time ? *later.time - *earlier.time
                                                  : later.arrived - earlier.arrived;
    return gap >= 0 && gap < limits.interval;
}

Verdict InputRules::Decide(const InputEvent &event, const DoubleClickLimits &limits)
{
    const bool key = event.kind == InputKind::KeyPress || event.kind == InputKind::KeyRelease;
    const bool ignored = key ? IgnoresKey(event, limits) : IgnoresButton(event, limits);
    return ignored || event.windowClosed ? Verdict::Ignored : Verdict::Acts;
}

bool InputRules::IgnoresButton(const InputEvent &event, const DoubleClickLimits &limits)
{
    bool &ignoredButton = m_ignoredButtons[event.code];
    if (event.kind != InputKind::ButtonPress) {
        if (!ignoredButton)
            return false;
        if (event.kind == InputKind::ButtonRelease)
            ignoredButton = false;
        return true;
    }
    if (event.windowClosed) {
        ignoredButton = true;
        return true;
    }

    // As the toolkit tells a double-click: the same button, soon enough, near enough. A press
    // within reach of the one before it carries on that double-click (or triple-click).
    const Moment now {event.time, event.arrived};
    const bool secondPress = m_lastClick.button == event.code
        && WithinInterval(m_lastClick.at, now, limits)
        && std::abs(event.x - m_lastClick.x) <= limits.distance
        && std::abs(event.y - m_lastClick.y) <= limits.distance;
    m_lastClick = {now, event.x, event.y, event.code};
    if (!secondPress)
        m_clickWindow = event.window;
    if (m_clickWindow != event.window) {
        ignoredButton = true;
        return true;
    }
    // A press that acts is followed by its own release, whatever became of an ignored press
    // before it: that one's release may never come, when its window is destroyed first.
    ignoredButton = false;
    m_lastPress = {true, now, event.window};
    return false;
}

bool InputRules::IgnoresKey(const InputEvent &event, const DoubleClickLimits &limits)
{
    Key &key = m_keys[event.code];
    if (event.kind == InputKind::KeyRelease) {
        key.released = true;
        key.releasedAt = event.time;
        if (key.window != event.window)
            key.outlived = true;
        return key.outlived;
    }

    // A press without a timestamp (sent again by a screen reader's bridge) is a repeat only
    // where the toolkit saw one.
    const bool repeat = event.repeat
        || (key.released && event.time && key.releasedAt && *event.time == *key.releasedAt);
    key.released = false;
    if (!repeat) {
        const Moment now {event.time, event.arrived};
        // Pressed before the window it reached could be seen: aimed at the window before.
        const bool typedAhead = m_lastPress.any && m_lastPress.window != event.window
            && WithinInterval(m_lastPress.at, now, limits);
        if (event.windowClosed || typedAhead) {
            key.window = 0;
            key.outlived = true;
            return true;
        }
        key.window = event.window;
        key.outlived = false;
        m_lastPress = {true, now, event.window};
        return false;
    }
    if (key.window != event.window)
        key.outlived = true;
    if (key.outlived)
        return true;
    // In the window that took the press, the repeats of a key that presses the focused button
    // or tick box are ignored too: a held key presses it once, however the repeats come.
    return event.pressesFocusedControl;
}

bool IsSecondPress(const InputEvent &earlier, const InputEvent &later,
                   const DoubleClickLimits &limits)
{
    const double gap = earlier.time && later.time ? *later.time - *earlier.time
                                                  : later.arrived - earlier.arrived;
    return earlier.kind == InputKind::ButtonPress && later.kind == InputKind::ButtonPress
        && earlier.code == later.code && gap >= 0 && gap < limits.interval
        && std::abs(later.x - earlier.x) <= limits.distance
        && std::abs(later.y - earlier.y) <= limits.distance;
}

WindowKey BrowserKey(std::string_view key, std::string_view code)
{
    if (!key.empty() && key != "Unidentified") {
        return key == "Tab"  ? WindowKey::Tab
            : key == "Enter" ? WindowKey::Enter
            : key == " "     ? WindowKey::Space
                             : WindowKey::Other;
    }
    return code == "Tab"                           ? WindowKey::Tab
        : code == "Enter" || code == "NumpadEnter" ? WindowKey::Enter
        : code == "Space"                          ? WindowKey::Space
                                                   : WindowKey::Other;
}

const char *NextInTabOrder(std::span<const char *const> order, std::string_view from,
                           bool backwards)
{
    if (order.empty())
        return nullptr;
    const auto at = std::find(order.begin(), order.end(), from);
    if (at == order.end())
        return order.front();
    const std::size_t count = order.size();
    const auto index = static_cast<std::size_t>(at - order.begin());
    return order[(index + (backwards ? count - 1 : 1)) % count];
}
