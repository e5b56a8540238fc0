// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "windowtesting.h"

#include "flow/sequence.h"
#include "rating/ratestage.h"
#include "windows/accessibility.h"
#include "windows/fonts.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// Decides which top-level widgets the helpers below count, wait for and delete: windows whose
// object name begins with "Form". Tool tips and other widgets without that prefix are passed over,
// and a window named otherwise would be missed by OpenWindow and not collected by DiscardWindows.
bool IsProgramWindow(const QWidget *widget)
{
    return widget->isWindow() && widget->objectName().startsWith(QLatin1String("Form"));
}

} // namespace

void SetUpAsTheProgramDoes()
{
    InstallFontSubstitutes();
    InstallAccessibleWindows();
    WireButtons(ButtonWirings());
}

QStringList OpenWindowNames()
{
    QStringList names;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (IsProgramWindow(widget) && widget->isVisible())
            names << widget->objectName();
    }
    return names;
}

// Gives null, with the test marked failed, unless exactly one program window is visible. A window
// that merely fails to become active is still returned, so callers must check for null but not for
// activation.
QWidget *OpenWindow()
{
    QWidget *open = nullptr;
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (IsProgramWindow(widget) && widget->isVisible()) {
            open = widget;
            ++count;
        }
    }
    if (count != 1) {
        QTest::qFail(qPrintable(QStringLiteral("expected one open window, found: ")
                                + OpenWindowNames().join(QLatin1String(", "))),
                     __FILE__, __LINE__);
        return nullptr;
    }
    // As after a handler: once control is back in the event loop, the window is active.
    if (!QTest::qWaitForWindowActive(open))
        QTest::qFail("the open window did not become active", __FILE__, __LINE__);
    return open;
}

// Counts hidden windows too, unlike OpenWindowNames.
QStringList ExistingWindowNames()
{
    QStringList names;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (IsProgramWindow(widget))
            names << widget->objectName();
    }
    return names;
}

void PressKey(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Sent to the native window rather than to a widget, so Qt itself picks the receiver by focus.
    // The window must have been shown before, or it has no handle.
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

void ClickOn(QWidget *control, QPoint at)
{
    // QPoint(-1, -1) stands for no position given.
    if (at == QPoint(-1, -1))
        at = control->rect().center();
    QWidget *window = control->window();
    const QPoint point = control->mapTo(window, at);
    // QTest would click the window's centre instead, and the test would go on at the wrong spot.
    if (point.isNull()) {
        QTest::qFail("a click at the window's top-left pixel cannot be sent", __FILE__, __LINE__);
        return;
    }
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
}

void TickBoxes(QWidget *page, int count)
{
    for (int box = 1; box <= count; ++box) {
        const QByteArray name = "Check" + QByteArray::number(box);
        // Each click toggles, so a box that is already ticked would be cleared. A count of 3
        // clicks Check1 to Check3.
        ClickOn(Find<QCheckBox>(page, name.constData()));
    }
}

void CloseFromTitleBar(QWidget *window)
{
    window->windowHandle()->close();
}

int RunProgramLoop(const std::function<void()> &firstStep, int timeoutMs)
{
    // Queued before exec(), so the step runs once the loop is running.
    QTimer::singleShot(0, qApp, firstStep);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // The exit code tells a timeout from an ordinary end. The timer dies with this function and
    // cannot stop a later loop.
    QObject::connect(&watchdog, &QTimer::timeout, qApp,
                     [] { QCoreApplication::exit(kStillRunning); });
    watchdog.start(timeoutMs);
    return QApplication::exec();
}

QStringList DiscardWindows()
{
    // Taken before the deletion; hidden windows are deleted as well but not reported.
    const QStringList open = OpenWindowNames();
    // Collected first: deleting a window also deletes windows it owns, such as a tool tip.
    QList<QPointer<QWidget>> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (IsProgramWindow(widget))
            windows << widget;
    }
    // A QPointer turns null when its window goes with its owner, and deleting null does nothing,
    // so no window is deleted twice.
    qDeleteAll(windows);
    FlushDeferredDeletes();
    return open;
}

void FlushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QRect DesignPixels(int left, int top, int width, int height)
{
    // Each value is rounded by itself, so edges can shift by a pixel: left 100 and width 100 give
    // 7 + 7 = 14, while 200 alone gives 13.
    const auto px = [](int twips) { return qRound(twips / 15.0); };
    return QRect(px(left), px(top), px(width), px(height));
}

QString FocusName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

// Walks there as a user would: page 3 means ticking every box on pages 1 and 2 and pressing Cmd1
// on each. Page 1 skips the loop.
QWidget *OpenPage(int page)
{
    StartUp();
    ClickOn(Find<QPushButton>(OpenWindow(), "Command1"));
    for (int earlier = 1; earlier < page; ++earlier) {
        QWidget *window = OpenWindow();
        if (!window)
            return nullptr;
        // The table counts from 0, the pages from 1.
        TickBoxes(window, kStatementsOnPage[earlier - 1]);
        ClickOn(Find<QPushButton>(window, "Cmd1"));
    }
    QWidget *window = OpenWindow();
    if (window && window->objectName() != QStringLiteral("Form%1").arg(page)) {
        QTest::qFail("another window came up", __FILE__, __LINE__);
        return nullptr;
    }
    return window;
}

// Needs a non-empty order and the focus on its first control.
void CheckTabCycle(QWidget *window, const QStringList &order)
{
    QCOMPARE(FocusName(), order.first());
    for (qsizetype step = 1; step <= order.size(); ++step) {
        PressKey(window, Qt::Key_Tab);
        // The remainder wraps the last step: with three controls, step 3 expects index 0.
        QCOMPARE(FocusName(), order[step % order.size()]);
    }
    // Starts from the first control again, so the first Shift+Tab must reach the last.
    for (qsizetype step = order.size() - 1; step >= 0; --step) {
        PressKey(window, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(FocusName(), order[step]);
    }
}

QString TextThatDoesNotFit(const QLabel *label)
{
    const QRect room = label->contentsRect();
    // The height of 10000 leaves wrapping to the width alone. A single word wider than the label
    // still exceeds it, hence both checks below.
    const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 10000),
                                                           Qt::TextWordWrap, label->text());
    if (needed.height() <= room.height() && needed.width() <= room.width())
        return QString();
    return QStringLiteral("%1 needs %2x%3 of its %4x%5: %6")
        .arg(label->objectName())
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height())
        .arg(label->text());
}

void AddButtonKeyRows()
{
    QTest::addColumn<Qt::Key>("key");
    // Return and the keypad's Enter are separate keys in Qt.
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter") << Qt::Key_Enter;
    QTest::newRow("Space") << Qt::Key_Space;
}

void VerifyNoWindowLeftOpen()
{
    // Discards before checking, so a failure here leaves no program window for the next test.
    const QStringList leftOpen = DiscardWindows();
    QVERIFY2(leftOpen.isEmpty(), qPrintable("left open: " + leftOpen.join(QLatin1Char(' '))));
}

QWidget *OpenForm(int form)
{
    if (form == 0) {
        StartUp();
        return OpenWindow();
    }
    // Shows the result directly, without walking through the pages.
    if (form == 8) {
        ResultShown flag = 0;
        ShowResult(7, flag);
        return OpenWindow();
    }
    return OpenPage(form);
}
