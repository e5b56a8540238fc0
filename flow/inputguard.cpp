// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "flow/inputguard.h"

#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointF>
#include <QPointer>
#include <QStyleHints>
#include <QWindow>

namespace {

class InputGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool ignoresClick(QWindow *window, const QMouseEvent *event);
    bool ignoresKey(QWindow *window, const QKeyEvent *event);

    struct Press
    {
        quint64 timestamp = 0;
        QPointF position;
        Qt::MouseButton button = Qt::NoButton;
    };
    Press m_lastPress;
    // The window that took the first press of the latest double-click.
    QPointer<QWindow> m_clickWindow;
    // Buttons whose press was ignored: their release is ignored too.
    Qt::MouseButtons m_ignoredButtons;

    struct Key
    {
        // The window that took the key's latest new press (none: pressed before any window of
        // the program saw it).
        QPointer<QWindow> window;
        // Held down into another window: ignored until really released.
        bool outlived = false;
        bool released = false;
        quint64 releasedAt = 0;
    };
    QHash<quint64, Key> m_keys;
};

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

} // namespace

void InstallInputGuard()
{
    qApp->installEventFilter(new InputGuard(qApp));
}

bool InputGuard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        break;
    default:
        return false;
    }
    // Input from the window system reaches the window first and its controls after; what
    // reaches a control was let through already.
    if (!watched->isWindowType())
        return false;
    auto *window = static_cast<QWindow *>(watched);
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        return ignoresKey(window, static_cast<QKeyEvent *>(event));
    return ignoresClick(window, static_cast<QMouseEvent *>(event));
}

bool InputGuard::ignoresClick(QWindow *window, const QMouseEvent *event)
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

    // As the toolkit tells a double-click: the same button, soon enough, near enough. A press
    // within reach of the one before it carries on that double-click (or triple-click).
    const QStyleHints *hints = QGuiApplication::styleHints();
    const QPointF moved = event->globalPosition() - m_lastPress.position;
    const bool secondPress = button == m_lastPress.button
        && event->timestamp() - m_lastPress.timestamp
            < quint64(hints->mouseDoubleClickInterval())
        && qAbs(moved.x()) <= hints->mouseDoubleClickDistance()
        && qAbs(moved.y()) <= hints->mouseDoubleClickDistance();
    m_lastPress = {event->timestamp(), event->globalPosition(), button};
    if (!secondPress)
        m_clickWindow = window;
    if (m_clickWindow == window)
        return false;
    m_ignoredButtons.setFlag(button);
    return true;
}

bool InputGuard::ignoresKey(QWindow *window, const QKeyEvent *event)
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
    // that Qt saw as a repeat. Any other press is new.
    const bool repeat = event->isAutoRepeat()
        || (key.released && event->timestamp() == key.releasedAt);
    key.released = false;
    if (!repeat) {
        key.window = window;
        key.outlived = false;
        return false;
    }
    if (key.window != window)
        key.outlived = true;
    // In the window that took the press, the repeats of a key that presses a control are
    // ignored too: a held key presses its control once, however the repeats come. Other keys,
    // such as Tab, repeat there as usual.
    return key.outlived || PressesControl(event->key());
}
