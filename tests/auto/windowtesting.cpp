// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "windowtesting.h"

#include "desktop/fontsubstitutes.h"
#include "desktop/setup.h"
#include "flow/sequence.h"
#include "rating/ratestage.h"
#include "rules/linepitch.h"
#include "windows/controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QGlyphRun>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRawFont>
#include <QStyleHints>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace {

// The nine windows as they were designed, written down apart from the program's own tables.
constexpr RowDesign kPage1Rows[] = {
    {600, 4455, 495},
};
constexpr RowDesign kPage2Rows[] = {
    {480, 5535, 495},  {1080, 5415, 255}, {1440, 5895, 255}, {1800, 5895, 495}, {2400, 5055, 495},
    {3000, 5655, 255}, {3360, 5175, 495}, {3960, 5655, 495}, {4560, 4815, 495}, {5160, 5055, 495},
};
constexpr RowDesign kPage3Rows[] = {
    {480, 6255, 495},  {1080, 5175, 255}, {1440, 5415, 495}, {2040, 6135, 495},
    {2640, 6135, 495}, {3240, 5895, 255}, {3600, 6255, 255}, {3960, 5895, 495},
    {4560, 5055, 255}, {4920, 6255, 735}, {5760, 5655, 495},
};
constexpr RowDesign kPage4Rows[] = {
    {480, 6015, 255},  {840, 6015, 495},  {1440, 5535, 255}, {1800, 4935, 495},
    {2400, 5415, 495}, {3000, 5655, 495}, {3600, 6015, 495}, {4200, 6015, 495},
    {4800, 5535, 495}, {5400, 6135, 495}, {6000, 5895, 495}, {6600, 4935, 495},
};
constexpr RowDesign kPage5Rows[] = {
    {480, 4215, 255},  {840, 4935, 495},  {1440, 4815, 495}, {2040, 5655, 495},
    {2640, 4935, 495}, {3240, 5655, 495}, {3840, 4695, 495}, {4440, 5415, 495},
};
constexpr RowDesign kPage6Rows[] = {
    {480, 5655, 495},
    {1080, 5175, 495},
};
constexpr RowDesign kPage7Rows[] = {
    {480, 5175, 495}, {1080, 5535, 495}, {1680, 5655, 255}, {2160, 5535, 495}, {2760, 4575, 255},
};

// What every checklist page has besides its rows: the heading, and Next.
constexpr ControlDesign kPageControls[] = {
    {"Label1", "QLabel", 720, 120, 5415, 375},
    {"Cmd1", "QPushButton", 5880, 6720, 855, 375},
};

constexpr ControlDesign kStartControls[] = {
    {"Picture2", "QLabel", 600, 0, 495, 495},
    {"Picture3", "QLabel", 3600, 0, 495, 495},
    {"Label7", "QLabel", 1200, 120, 2280, 255},
    {"Label1", "QLabel", 1020, 600, 2535, 255},
    {"Label2", "QLabel", 560, 795, 3615, 495},
    {"Label3", "QLabel", 2100, 1200, 495, 255},
    {"Picture1", "QLabel", 1520, 1440, 1560, 495},
    {"Label8", "QLabel", 840, 2040, 1575, 255},
    {"Label5", "QLabel", 2640, 2040, 1095, 255},
    {"Label6", "QLabel", 1920, 2400, 855, 255},
    {"Label4", "QLabel", 1320, 2640, 1935, 255},
    {"Command1", "QPushButton", 1320, 3120, 2055, 495},
};

constexpr ControlDesign kResultControls[] = {
    {"Label2", "QLabel", 240, 360, 4335, 495},     {"Text1", "QLineEdit", 2040, 840, 615, 555},
    {"Label3", "QLabel", 600, 1560, 3495, 855},    {"Cmd2", "QPushButton", 240, 2640, 855, 375},
    {"Cmd1", "QPushButton", 3600, 2640, 855, 375},
};

constexpr const char *kEvaluateYourself = "Evaluate yourself";

constexpr WindowDesign kWindowDesigns[] = {
    {3165, 3120, 4680, 3735, kEvaluateYourself, kStartControls, {}},
    {510, 570, 6885, 7200, kEvaluateYourself, kPageControls, kPage1Rows},
    {720, 570, 6885, 7200, kEvaluateYourself, kPageControls, kPage2Rows},
    {945, 570, 6885, 7200, kEvaluateYourself, kPageControls, kPage3Rows},
    {1170, 810, 6885, 7200, kEvaluateYourself, kPageControls, kPage4Rows},
    {1395, 810, 6885, 7200, kEvaluateYourself, kPageControls, kPage5Rows},
    {1620, 810, 6885, 7200, kEvaluateYourself, kPageControls, kPage6Rows},
    {1845, 1035, 6885, 7200, kEvaluateYourself, kPageControls, kPage7Rows},
    {2055, 1035, 4680, 3195, "Your result", kResultControls, {}},
};

bool IsProgramWindow(const QWidget *widget)
{
    return widget->isWindow() && widget->objectName().startsWith(QLatin1String("Form"));
}

} // namespace

void SetUpAsTheProgramDoes()
{
    SetUpDesktop();
#ifdef Q_OS_WIN
    // Under Wine the offscreen platform reads only the faces that stand in for Windows' own fonts
    // on Linux, from a folder: the suites find them under the designs' names as on Linux.
    InstallFontSubstitutes();
#endif
    WireButtons(ButtonWirings());
}

namespace {

QList<Showing> g_showings;

// The tests stamp their keys and clicks on one clock, as the X server does. A key stroke takes
// tens of milliseconds, and the keys of a test come after the double-click interval that follows
// the showing of a window, as a user's keys do once they have seen the window: keys typed ahead
// into a window that has just opened are tried apart, at times the test chooses.
quint64 g_lastKeyTime = 0;
quint64 g_windowShownAt = 0;

quint64 TestClock()
{
    return qMax(g_lastKeyTime, quint64(qMax(QTest::lastMouseTimestamp, 0)));
}

class ShowWatch : public QObject
{
protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Show && object->isWidgetType()) {
            auto *shown = static_cast<QWidget *>(object);
            if (IsProgramWindow(shown)) {
                Showing showing {shown->objectName(), {}};
                for (QWidget *widget : QApplication::topLevelWidgets()) {
                    if (widget != shown && IsProgramWindow(widget) && widget->isVisible())
                        showing.othersOnScreen << widget->objectName();
                }
                g_showings << showing;
                g_windowShownAt = TestClock();
            }
        }
        return false;
    }
};

} // namespace

void WatchWindowsShowing()
{
    auto *watch = new ShowWatch;
    watch->setParent(qApp);
    qApp->installEventFilter(watch);
}

QList<Showing> TakeShowings()
{
    return std::exchange(g_showings, {});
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

QWidget *TheOpenWindow()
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

QStringList ExistingWindowNames()
{
    QStringList names;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (IsProgramWindow(widget))
            names << widget->objectName();
    }
    return names;
}

namespace {

void DeliverKey(QWindow *window, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers,
                quint64 timestamp, bool autoRepeat)
{
    const char ascii = QTest::keyToAscii(key);
    QKeyEvent event(type, key, modifiers, ascii ? QString(QLatin1Char(ascii)) : QString(),
                    autoRepeat);
    event.setTimestamp(timestamp);
    QSpontaneKeyEvent::setSpontaneous(&event);
    g_lastKeyTime = qMax(g_lastKeyTime, timestamp);
    QTest::lastMouseTimestamp = qMax(QTest::lastMouseTimestamp, int(timestamp) + 1);
    QCoreApplication::sendEvent(window, &event);
    QCoreApplication::processEvents();
}

} // namespace

quint64 KeyTime()
{
    const auto interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    return qMax(TestClock(), g_windowShownAt + interval) + 50;
}

void SendKey(QEvent::Type type, Qt::Key key, quint64 timestamp, bool autoRepeat)
{
    QWindow *focus = QGuiApplication::focusWindow();
    if (!focus) {
        QTest::qFail("no window has the keyboard focus", __FILE__, __LINE__);
        return;
    }
    DeliverKey(focus, type, key, Qt::NoModifier, timestamp, autoRepeat);
}

void PressKey(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    struct Modifier
    {
        Qt::KeyboardModifier flag;
        Qt::Key key;
    };
    static constexpr Modifier kModifiers[] = {{Qt::ShiftModifier, Qt::Key_Shift},
                                              {Qt::ControlModifier, Qt::Key_Control},
                                              {Qt::AltModifier, Qt::Key_Alt},
                                              {Qt::MetaModifier, Qt::Key_Meta}};
    if (!window)
        return;
    // As a keyboard does, the release goes where the press went, however the press ended.
    QPointer<QWindow> handle = window->windowHandle();
    Qt::KeyboardModifiers held;
    for (const Modifier &modifier : kModifiers) {
        if (modifiers & modifier.flag) {
            DeliverKey(handle, QEvent::KeyPress, modifier.key, held, KeyTime(), false);
            held |= modifier.flag;
        }
    }
    DeliverKey(handle, QEvent::KeyPress, key, modifiers, KeyTime(), false);
    if (!handle)
        return;
    DeliverKey(handle, QEvent::KeyRelease, key, modifiers, KeyTime(), false);
    for (auto modifier = std::rbegin(kModifiers); modifier != std::rend(kModifiers); ++modifier) {
        if (handle && (modifiers & modifier->flag))
            DeliverKey(handle, QEvent::KeyRelease, modifier->key, held, KeyTime(), false);
        held &= ~modifier->flag;
    }
}

int MouseTime()
{
    return QTest::lastMouseTimestamp + 1;
}

void MouseAt(QEvent::Type type, QPoint global, int timestamp)
{
    // As the window system finds it: the last visible window that holds the point, tool tips
    // aside (QGuiApplication::topLevelAt() would take a tool tip too).
    QWindow *window = nullptr;
    for (QWindow *candidate : QGuiApplication::topLevelWindows()) {
        if (candidate->isVisible() && candidate->type() != Qt::ToolTip
            && candidate->geometry().contains(global))
            window = candidate;
    }
    if (!window) {
        QTest::qFail("no window lies under the mouse", __FILE__, __LINE__);
        return;
    }
    const Qt::MouseButtons buttons
        = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    qt_handleMouseEvent(window, window->mapFromGlobal(QPointF(global)), QPointF(global), buttons,
                        Qt::LeftButton, type, Qt::NoModifier, timestamp);
    QCoreApplication::processEvents();
    QTest::lastMouseTimestamp
        = qMax(QTest::lastMouseTimestamp, timestamp + QTest::mouseDoubleClickInterval);
}

void FailMissingControl(const QWidget *window, const char *kind, const char *name)
{
    QTest::qFail(
        qPrintable(QStringLiteral("%1 has no %2 named %3")
                       .arg(window->objectName(), QLatin1String(kind), QLatin1String(name))),
        __FILE__, __LINE__);
}

QString TextOf(QWidget *window, const char *textBox)
{
    const auto *box = Find<QLineEdit>(window, textBox);
    return box ? box->text() : QString();
}

bool IsTicked(QWidget *window, const char *tickBox)
{
    const auto *box = Find<QCheckBox>(window, tickBox);
    return box && box->isChecked();
}

void ClickOn(QWidget *control, QPoint at)
{
    if (!control)
        return;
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
        ClickOn(Find<QCheckBox>(page, name.constData()));
    }
}

void CloseFromTitleBar(QWidget *window)
{
    if (window)
        window->windowHandle()->close();
}

LoopWaker::LoopWaker()
{
    m_timer.start(10);
}

int RunProgramLoop(const std::function<void()> &firstStep, int timeoutMs)
{
    QTimer::singleShot(0, qApp, firstStep);
    const LoopWaker waker;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, qApp,
                     [] { QCoreApplication::exit(kStillRunning); });
    watchdog.start(timeoutMs);
    return QApplication::exec();
}

QStringList DiscardWindows()
{
    const QStringList open = OpenWindowNames();
    // Collected first: deleting a window also deletes windows it owns, such as a tool tip.
    QList<QPointer<QWidget>> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (IsProgramWindow(widget))
            windows << widget;
    }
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
    const auto px = [](int twips) { return qRound(twips / 15.0); };
    return QRect(px(left), px(top), px(width), px(height));
}

QString FocusName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

const WindowDesign &DesignOfWindow(int form)
{
    return kWindowDesigns[form];
}

const ControlDesign &DesignOfControl(int form, const char *name)
{
    const WindowDesign &window = DesignOfWindow(form);
    for (const ControlDesign &control : window.controls) {
        if (qstrcmp(control.name, name) == 0)
            return control;
    }
    QTest::qFail(qPrintable(QStringLiteral("the design of Form%1 has no control named %2")
                                .arg(form)
                                .arg(QLatin1String(name))),
                 __FILE__, __LINE__);
    return window.controls.front();
}

const WindowDesign &DesignOfPage(int page)
{
    return DesignOfWindow(page);
}

QRect DesignPixels(const WindowDesign &design)
{
    return DesignPixels(design.left, design.top, design.width, design.height);
}

QRect DesignPixels(const ControlDesign &design)
{
    return DesignPixels(design.left, design.top, design.width, design.height);
}

int StatementCount(int page)
{
    return int(std::ssize(DesignOfPage(page).rows));
}

QWidget *OpenPage(int page)
{
    StartUp();
    ClickOn(Find<QPushButton>(TheOpenWindow(), "Command1"));
    for (int earlier = 1; earlier < page; ++earlier) {
        QWidget *window = TheOpenWindow();
        if (!window)
            return nullptr;
        TickBoxes(window, StatementCount(earlier));
        ClickOn(Find<QPushButton>(window, "Cmd1"));
    }
    QWidget *window = TheOpenWindow();
    if (window && window->objectName() != QStringLiteral("Form%1").arg(page)) {
        QTest::qFail("another window came up", __FILE__, __LINE__);
        return nullptr;
    }
    return window;
}

void CheckTabCycle(QWidget *window, const QStringList &order)
{
    QCOMPARE(FocusName(), order.first());
    for (qsizetype step = 1; step <= order.size(); ++step) {
        PressKey(window, Qt::Key_Tab);
        QCOMPARE(FocusName(), order[step % order.size()]);
    }
    for (qsizetype step = order.size() - 1; step >= 0; --step) {
        PressKey(window, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(FocusName(), order[step]);
    }
}

namespace {

// For each line of a label's text, the rows its letters' ink covers, from the line's own top:
// the line as the label wraps it, each glyph's ink as its face draws it.
QList<QPair<qreal, qreal>> InkOfLines(const QLabel *label)
{
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(label->contentsRect().width());
    layout.endLayout();
    QList<QPair<qreal, qreal>> rows;
    for (int row = 0; row < layout.lineCount(); ++row) {
        const QTextLine line = layout.lineAt(row);
        QPair<qreal, qreal> ink = {line.ascent(), line.ascent()};
        for (const QGlyphRun &run : line.glyphRuns()) {
            for (qsizetype glyph = 0; glyph < run.glyphIndexes().size(); ++glyph) {
                const QRectF box = run.rawFont()
                                       .boundingRect(run.glyphIndexes()[glyph])
                                       .translated(run.positions()[glyph]);
                if (box.isEmpty())
                    continue;
                ink.first = qMin(ink.first, box.top() - line.y());
                ink.second = qMax(ink.second, box.bottom() - line.y());
            }
        }
        rows << ink;
    }
    return rows;
}

// Where a label's ink falls outside its box, or an empty string: a twin of the label, the same
// text in the same font at the same width, drawn with a margin round its box, shows ink in the
// margin.
QString InkOutsideTheBox(const QLabel *label)
{
    // A margin of whole device pixels at every scale the tests run at, so that the twin's box
    // starts on a pixel's edge.
    const int margin = (label->fontMetrics().height() + 3) / 4 * 4;
    const QRect box = label->contentsRect();
    QWidget scratch;
    scratch.setLayoutDirection(label->layoutDirection());
    scratch.resize(box.width() + 2 * margin, box.height() + 2 * margin);
    QLabel *twin = AddLabel(&scratch, label->objectName(), QRect(), label->text(), label->font(),
                            label->alignment());
    twin->setGeometry(scratch.rect());
    twin->setContentsMargins(margin, margin, margin, margin);
    const QImage image = twin->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QRect inside(qRound(margin * ratio), qRound(margin * ratio),
                       qRound(box.width() * ratio), qRound(box.height() * ratio));
    QRect outside;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!inside.contains(x, y) && qGray(image.pixel(x, y)) < 160)
                outside |= QRect(x, y, 1, 1);
        }
    }
    if (outside.isNull())
        return QString();
    return QStringLiteral("ink is drawn outside its box, from %1 to %2 device pixels below its top")
        .arg(outside.top() - inside.top())
        .arg(outside.bottom() + 1 - inside.top());
}

} // namespace

QString TextThatDoesNotFit(const QLabel *label)
{
    // Text set at a pitch of its own (Devanagari, at the designs' pitch) fits where its ink does:
    // every letter whole within the box, drawn by the label itself, and no line's vowel signs
    // reaching into the rows of the next line's. The face's line spacing, which makes room for
    // stacks the text never has, does not count.
    if (const int pitch = LinePitch(label->text().toStdString(), label->font().pixelSize())) {
        const QList<QPair<qreal, qreal>> rows = InkOfLines(label);
        QStringList faults;
        if (rows.size() * pitch > label->contentsRect().height())
            faults << QStringLiteral("%1 lines need %2 px of its %3")
                          .arg(rows.size())
                          .arg(rows.size() * pitch)
                          .arg(label->contentsRect().height());
        for (qsizetype row = 0; row + 1 < rows.size(); ++row) {
            if (rows[row].second > pitch + rows[row + 1].first)
                faults << QStringLiteral("line %1's ink reaches %2 px below its top, line %3's "
                                         "begins %4 px below it")
                              .arg(row + 1)
                              .arg(rows[row].second)
                              .arg(row + 2)
                              .arg(pitch + rows[row + 1].first);
        }
        faults << InkOutsideTheBox(label);
        faults.removeAll(QString());
        if (faults.isEmpty())
            return QString();
        return QStringLiteral("%1 (%2 px a line): %3: %4")
            .arg(label->objectName())
            .arg(pitch)
            .arg(faults.join(QLatin1String("; ")), label->text());
    }
    const QRect room = label->contentsRect();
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
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter") << Qt::Key_Enter;
    QTest::newRow("Space") << Qt::Key_Space;
}

void AddFormRows()
{
    QTest::addColumn<int>("form");
    for (int form = 0; form <= 8; ++form)
        QTest::addRow("Form%d", form) << form;
}

void VerifyNoWindowLeftOpen()
{
    const QStringList leftOpen = DiscardWindows();
    QStringList together;
    for (const Showing &showing : TakeShowings()) {
        if (!showing.othersOnScreen.isEmpty())
            together << showing.window + " showed while " + showing.othersOnScreen.join(", ")
                    + " was on screen";
    }
    QVERIFY2(together.isEmpty(), qPrintable(together.join("; ")));
    QVERIFY2(leftOpen.isEmpty(), qPrintable("left open: " + leftOpen.join(QLatin1Char(' '))));
}

QWidget *OpenForm(int form)
{
    if (form == 0) {
        StartUp();
        return TheOpenWindow();
    }
    if (form == 8) {
        ResultShown flag = 0;
        ShowResult(7, flag);
        return TheOpenWindow();
    }
    return OpenPage(form);
}
