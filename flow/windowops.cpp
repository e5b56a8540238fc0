// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "flow/windowops.h"

#include "flow/sequence.h"
#include "windows/checklistpage.h"
#include "windows/resultwindow.h"
#include "windows/startwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <array>

namespace {

// The open windows, by name. A closed window's slot is empty even while its object waits for
// the running handler to return before it is destroyed.
std::array<QPointer<QWidget>, kWindowCount> openWindows;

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
    Q_ASSERT_X(widget, "window operations", "the window is not open");
    return widget;
}

} // namespace

void OpenWindow(Window window)
{
    QPointer<QWidget> &slot = Slot(window);
    // A window the user closed from its title bar is gone too, though its slot may not know yet.
    if (!slot || !slot->isVisible()) {
        QWidget *widget = Build(window);
        widget->setAttribute(Qt::WA_DeleteOnClose);
        for (const ButtonWiring &wiring : ButtonWirings()) {
            if (wiring.window != window)
                continue;
            auto *button = widget->findChild<QPushButton *>(QLatin1String(wiring.button));
            QObject::connect(button, &QPushButton::clicked, widget, wiring.handler);
        }
        slot = widget;
    }
    slot->show();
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
    const auto *box = OpenedWindow(window)->findChild<QCheckBox *>(QLatin1String(tickBox));
    return box->isChecked() ? 1 : 0;
}

void SetText(Window window, const char *textBox, const char *text)
{
    auto *box = OpenedWindow(window)->findChild<QLineEdit *>(QLatin1String(textBox));
    box->setText(QString::fromLatin1(text));
}

void ChooseWindowSystem()
{
    // Wayland lets no client place its own windows.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

int RunEventLoop()
{
    const int status = QApplication::exec();
    // Whatever is still open when the program ends is let go of without any closing.
    for (QPointer<QWidget> &slot : openWindows)
        delete slot.data();
    return status;
}
