// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "desktop/inputguard.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointF>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

namespace {

// When an input event happened: the timestamp it carries (0 for none) and the moment it arrived.
struct Moment
{
    quint64 timestamp = 0;
    qint64 arrived = 0;
};

Moment MomentOf(const QInputEvent *event)
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return {event->timestamp(), clock.elapsed()};
}

// Whether the later moment comes within the double-click interval after the earlier one, on the
// clock that both carry.
bool WithinDoubleClick(const Moment &earlier, const Moment &later)
{
    const qint64 gap = earlier.timestamp != 0 && later.timestamp != 0
        ? qint64(later.timestamp - earlier.timestamp)
        : later.arrived - earlier.arrived;
    return gap >= 0 && gap < QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

// The physical key where the window system names it, so that a change of modifiers between
// press and release does not make it another key.
quint64 KeyId(const QKeyEvent *event)
{
    if (event->nativeScanCode() != 0)
        return event->nativeScanCode();
    return (quint64(1) << 32) | quint32(event->key());
}

// Enter and Space press the focused button or tick box.
bool PressesControl(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter
        || key == Qt::Key_Select;
}

class InputGuard
{
public:
    // Whether the event, which reached the window, is to do nothing; closed tells that the
    // window is no longer the open one.
    bool ignores(QWindow *window, QEvent *event, bool closed);

private:
    bool ignoresClick(QWindow *window, const QMouseEvent *event, bool closed);
    bool ignoresKey(QWindow *window, const QKeyEvent *event, bool closed);

    // The latest press of a key or a mouse button that acted, and the window it acted in.
    struct Press
    {
        bool any = false;
        Moment at;
        QPointer<QWindow> window;
    };
    Press m_lastPress;

    // The latest press of a mouse button, and the window that took the first press of the
    // double-click it belongs to.
    struct Click
    {
        Moment at;
        QPointF position;
        Qt::MouseButton button = Qt::NoButton;
    };
    Click m_lastClick;
    QPointer<QWindow> m_clickWindow;
    // Buttons whose press was ignored: their release is ignored too.
    Qt::MouseButtons m_ignoredButtons;

    struct Key
    {
        // The window that took the key's latest new press (none: pressed before any window of
        // the program saw it, or ignored).
        QPointer<QWindow> window;
        // Held down into another window, or its press ignored: ignored until really released.
        bool outlived = false;
        bool released = false;
        quint64 releasedAt = 0;
    };
    QHash<quint64, Key> m_keys;
};

InputGuard &Guard()
{
    static InputGuard guard;
    return guard;
}

// Hands the guard what reaches one window of the program. As an event filter of the window
// itself it runs after every filter of the application's, so that it sees a key once, where it
// is delivered: a screen reader's bridge takes each key from the window system first and sends
// a copy later.
class WindowInput : public QObject
{
public:
    WindowInput(QWidget *window, bool (*takesInput)(const QWidget *window))
        : QObject(window), m_window(window), m_takesInput(takesInput)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return Guard().ignores(static_cast<QWindow *>(watched), event,
                                   !m_takesInput(m_window));
        default:
            return false;
        }
    }

private:
    QWidget *m_window;
    bool (*m_takesInput)(const QWidget *window);
};

bool InputGuard::ignores(QWindow *window, QEvent *event, bool closed)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        return ignoresKey(window, static_cast<QKeyEvent *>(event), closed) || closed;
    return ignoresClick(window, static_cast<QMouseEvent *>(event), closed) || closed;
}

bool InputGuard::ignoresClick(QWindow *window, const QMouseEvent *event, bool closed)
{
    const Qt::MouseButton button = event->button();
    if (event->type() != QEvent::MouseButtonPress) {
        // The double-click event that follows a press, and the release, go with their press.
        if (!m_ignoredButtons.testFlag(button))
            return false;
        if (event->type() == QEvent::MouseButtonRelease)
            m_ignoredButtons.setFlag(button, false);
        return true;
    }
    if (closed) {
        m_ignoredButtons.setFlag(button);
        return true;
    }

    // As the toolkit tells a double-click: the same button, soon enough, near enough. A press
    // within reach of the one before it carries on that double-click (or triple-click).
    const Moment now = MomentOf(event);
    const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    const QPointF moved = event->globalPosition() - m_lastClick.position;
    const bool secondPress = button == m_lastClick.button
        && WithinDoubleClick(m_lastClick.at, now) && qAbs(moved.x()) <= distance
        && qAbs(moved.y()) <= distance;
    m_lastClick = {now, event->globalPosition(), button};
    if (!secondPress)
        m_clickWindow = window;
    if (m_clickWindow != window) {
        m_ignoredButtons.setFlag(button);
        return true;
    }
    m_lastPress = {true, now, window};
    return false;
}

bool InputGuard::ignoresKey(QWindow *window, const QKeyEvent *event, bool closed)
{
    Key &key = m_keys[KeyId(event)];
    if (event->type() == QEvent::KeyRelease) {
        key.released = true;
        key.releasedAt = event->timestamp();
        if (key.window != window)
            key.outlived = true;
        return key.outlived;
    }

    // A repeat of a held key: a press with the timestamp of the release just before it, or one
    // that Qt saw as a repeat. Any other press is new. A press without a timestamp (sent again by
    // a screen reader's bridge) is a repeat only where Qt saw one.
    const bool repeat = event->isAutoRepeat()
        || (key.released && event->timestamp() != 0 && event->timestamp() == key.releasedAt);
    key.released = false;
    if (!repeat) {
        const Moment now = MomentOf(event);
        // Pressed before the window it reached could be seen: aimed at the window before.
        const bool typedAhead = m_lastPress.any && m_lastPress.window != window
            && WithinDoubleClick(m_lastPress.at, now);
        if (closed || typedAhead) {
            key.window = nullptr;
            key.outlived = true;
            return true;
        }
        key.window = window;
        key.outlived = false;
        m_lastPress = {true, now, window};
        return false;
    }
    if (key.window != window)
        key.outlived = true;
    if (key.outlived)
        return true;
    // In the window that took the press, the repeats of a key that presses the focused button
    // or tick box are ignored too: a held key presses it once, however the repeats come. Other
    // keys, and every key in the level box, repeat there as usual.
    return PressesControl(event->key())
        && qobject_cast<const QAbstractButton *>(window->focusObject());
}

} // namespace

void GuardInput(QWidget *window, bool (*takesInput)(const QWidget *window))
{
    window->windowHandle()->installEventFilter(new WindowInput(window, takesInput));
}
