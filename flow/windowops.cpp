// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "flow/windowops.h"

#include "windows/checklistpage.h"
#include "windows/resultwindow.h"
#include "windows/startwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <array>
#include <vector>

namespace {

// The open windows, by name. A closed window's slot is empty even while its object waits for
// the running handler to return before it is destroyed.
std::array<QPointer<QWidget>, kWindowCount> openWindows;

std::vector<ButtonWiring> buttonWirings;

// A control the program names but the window lacks is a fault of the program: it ends here, in
// every build, rather than on a null pointer later.
template<typename Control> Control *ControlOf(QWidget *window, const char *name)
{
    auto *control = window->findChild<Control *>(QLatin1String(name));
    if (!control) {
        qFatal("%s has no %s named %s", qPrintable(window->objectName()),
               Control::staticMetaObject.className(), name);
    }
    return control;
}

QPointer<QWidget> &Slot(Window window)
{
    return openWindows[static_cast<std::size_t>(window)];
}

QWidget *Build(Window window)
{
    switch (window) {
    case Window::Form0:
        return new StartWindow;
    case Window::Form8:
        return new ResultWindow;
    default:
        return new ChecklistPage(static_cast<StageNumber>(window));
    }
}

QWidget *OpenedWindow(Window window)
{
    QWidget *widget = Slot(window);
    if (!widget)
        qFatal("Form%d is not open", static_cast<int>(window));
    return widget;
}

} // namespace

void WireButtons(std::span<const ButtonWiring> wirings)
{
    buttonWirings.assign(wirings.begin(), wirings.end());
}

void OpenWindow(Window window)
{
    QPointer<QWidget> &slot = Slot(window);
    // A window the user closed from its title bar keeps its slot until it is destroyed. The
    // program ends then, but opening the window again before that must still build it afresh,
    // as the tests do when they close a window and start over.
    if (!slot || !slot->isVisible()) {
        QWidget *widget = Build(window);
        widget->setAttribute(Qt::WA_DeleteOnClose);
        for (const ButtonWiring &wiring : buttonWirings) {
            if (wiring.window != window)
                continue;
            QObject::connect(ControlOf<QPushButton>(widget, wiring.button),
                             &QPushButton::clicked, widget, wiring.onClick);
        }
        slot = widget;
    }
    slot->show();
    // The style draws the focus frame only once the keyboard has moved the focus; a keyboard
    // user must see from the start which control Enter and Space will press.
    slot->setAttribute(Qt::WA_KeyboardFocusChange);
    slot->activateWindow();
}

void CloseWindow(Window window)
{
    QPointer<QWidget> &slot = Slot(window);
    if (QWidget *widget = slot) {
        slot.clear();
        widget->close();
    }
}

void EndProgram()
{
    QCoreApplication::exit(0);
}

std::int16_t ReadTickBox(Window window, const char *tickBox)
{
    return ControlOf<QCheckBox>(OpenedWindow(window), tickBox)->isChecked() ? 1 : 0;
}

void SetText(Window window, const char *textBox, const char *text)
{
    ControlOf<QLineEdit>(OpenedWindow(window), textBox)->setText(QString::fromLatin1(text));
}

void DestroyWindows()
{
    for (QPointer<QWidget> &slot : openWindows)
        delete slot.data();
}
