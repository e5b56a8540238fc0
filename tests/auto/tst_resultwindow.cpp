// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// The result window: its design, the level in red, and its keys.

#include "flow/sequence.h"
#include "flow/windowops.h"
#include "rating/ratestage.h"
#include "windowtesting.h"

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// The result window as a pass that ends on stage 2 opens it.
QWidget *ShowLevel(LevelCode code)
{
    // A fresh zero for each call, so nothing carries over from one test to the next.
    ResultShown flag = 0;
    ShowResult(code, flag);
    return TheOpenWindow();
}

} // namespace

// Each test opens its own window and must also get rid of it, by a title-bar close or
// DiscardWindows(), because cleanup() checks for leftovers.
class ResultWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void design();
    void levelBoxStartsEmpty();
    void levelInRed_data();
    void levelInRed();
    void textsFit();
    void focusCycle();
    void exitByKey_data() { AddButtonKeyRows(); }
    void exitByKey();
    void escapeDoesNothing();
    void typedLevelIsForgotten();
};

// Qt Test runs this after each test function and after each data row, even when the test failed,
// so a window left behind is reported against the row that left it.
void ResultWindowTest::cleanup()
{
    VerifyNoWindowLeftOpen();
}

// Holds the window against the recorded design of window 8: first the window itself, then the
// labels, the level box and the buttons, and last the same positions after a resize.
void ResultWindowTest::design()
{
    QWidget *window = ShowLevel(4);
    QVERIFY(window);
    QCOMPARE(window->objectName(), QStringLiteral("Form8"));
    QCOMPARE(window->windowTitle(), DesignOfWindow(8).title);
    QCOMPARE(window->geometry(), DesignPixels(DesignOfWindow(8)));
    // Differing limits mean that the window is not fixed in size, which the resize at the end of
    // this test depends on.
    QVERIFY(window->minimumSize() != window->maximumSize());
    // The explicit ratio of 1.0 asks for exactly 32 by 32 pixels whatever the screen's scale, so
    // the image can be compared with the file's.
    QCOMPARE(window->windowIcon().pixmap(QSize(32, 32), 1.0).toImage(),
             QImage(QStringLiteral(":/content/images/sheet.ico")));
    QVERIFY(window->windowIcon().availableSizes().contains(QSize(16, 16)));
    // The five are the two labels, the level box and the two buttons checked below; a stray extra
    // control would fail here.
    QCOMPARE(window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size(), 5);

    struct LabelDesign
    {
        const char *name;
        Qt::Alignment alignment;
    };
    for (const LabelDesign &design : {
             LabelDesign {"Label2", Qt::AlignLeft},
             LabelDesign {"Label3", Qt::AlignHCenter},
         }) {
        const RecordedControl &designed = DesignOfControl(8, design.name);
        auto *label = Find<QLabel>(window, design.name);
        QVERIFY2(label, design.name);
        QCOMPARE(label->geometry(), DesignPixels(designed));
        QCOMPARE(label->text(), designed.text);
        // The mask drops the vertical flags, so just the horizontal part is compared with the
        // table above.
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, design.alignment);
        QVERIFY(label->wordWrap());
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        // QFontInfo reports the font really in use after matching, not the one asked for, so a
        // family missing on the machine shows up here.
        const QFontInfo font(label->font());
        QCOMPARE(font.family(), designed.font.family);
        QCOMPARE(font.pixelSize(), designed.font.pixels);
        QCOMPARE(font.bold(), designed.font.bold);
    }

    auto *level = Find<QLineEdit>(window, "Text1");
    QVERIFY(level);
    QCOMPARE(level->geometry(), DesignPixels(DesignOfControl(8, "Text1")));
    QCOMPARE(level->alignment(), Qt::AlignCenter);
    const RecordedFont &levelFont = DesignOfControl(8, "Text1").font;
    QCOMPARE(QFontInfo(level->font()).family(), levelFont.family);
    QCOMPARE(QFontInfo(level->font()).pixelSize(), levelFont.pixels);
    QCOMPARE(QFontInfo(level->font()).bold(), levelFont.bold);
    QCOMPARE(level->palette().color(QPalette::Text), QColor(255, 0, 0));
    // Red belongs to the text alone: the background must stay what the application's palette gives
    // a line edit.
    QCOMPARE(level->palette().color(QPalette::Base),
             QApplication::palette(level).color(QPalette::Base));
    QVERIFY(!level->isReadOnly());
    QCOMPARE(level->echoMode(), QLineEdit::Normal);
    QCOMPARE(level->maxLength(), 32767); // as long as a line edit can hold

    for (const char *name : {"Cmd2", "Cmd1"}) {
        const RecordedControl &design = DesignOfControl(8, name);
        auto *button = Find<QPushButton>(window, name);
        QVERIFY2(button, name);
        QCOMPARE(button->geometry(), DesignPixels(design));
        QCOMPARE(button->text(), design.text);
        // In a Qt dialog a default button can take an Enter pressed elsewhere, so both flags must
        // be off.
        QVERIFY(!button->isDefault() && !button->autoDefault());
        QVERIFY(button->toolTip().isEmpty());
    }

    // Controls keep their designed places when the window changes size; a layout that stretched or
    // moved them would fail the next two checks.
    window->resize(700, 500);
    QCOMPARE(Find<QPushButton>(window, "Cmd1")->geometry(),
             DesignPixels(DesignOfControl(8, "Cmd1")));
    QCOMPARE(level->geometry(), DesignPixels(DesignOfControl(8, "Text1")));
    CloseFromTitleBar(window);
}

// Opens the window directly, without going through ShowResult(), so no level has been handed to it
// and the box must be empty.
void ResultWindowTest::levelBoxStartsEmpty()
{
    OpenWindow(Window::Form8);
    QWidget *window = ::TheOpenWindow();
    QVERIFY(window);
    QCOMPARE(TextOf(window, "Text1"), QString());
    CloseFromTitleBar(window);
}

// Even codes give a whole level and odd ones add a plus: 8 is 4, while 9 is 4 with one left over,
// hence 4+. The rows take both ends of the range and both label lengths.
void ResultWindowTest::levelInRed_data()
{
    QTest::addColumn<LevelCode>("code");
    QTest::addColumn<QString>("label");
    QTest::newRow("one character") << LevelCode(8) << "4";
    QTest::newRow("two characters") << LevelCode(9) << "4+";
    QTest::newRow("lowest") << LevelCode(0) << "0";
    QTest::newRow("highest") << LevelCode(10) << "5";
}

// Looks at the painted pixels and not just the palette: it gathers the red ones into a bounding
// rectangle, then checks its size and place against the level box.
void ResultWindowTest::levelInRed()
{
    QFETCH(LevelCode, code);
    QFETCH(QString, label);

    QWidget *window = ShowLevel(code);
    QVERIFY(window);
    auto *level = Find<QLineEdit>(window, "Text1");
    QCOMPARE(level->text(), label);

    // In device pixels, so that the check holds on high-density screens too.
    const QImage shot = window->grab().toImage();
    const qreal scale = shot.devicePixelRatio();
    const QRect logical = level->geometry();
    // Widget geometry is in logical pixels, the grab in device pixels. At a scale of 1.5, a left
    // edge of 101 becomes 151.5 and rounds to 152.
    const QRect box(QPoint(qRound(logical.left() * scale), qRound(logical.top() * scale)),
                    QSize(qRound(logical.width() * scale), qRound(logical.height() * scale)));
    // Starts empty, with width and height 0, and grows to enclose each red pixel found in the box.
    // If none is found, the area check below fails.
    QRect red;
    int outside = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // Takes strong red alone. A blended glyph edge such as 255, 128, 128 is passed over,
            // so the rectangle may come out slightly smaller than the glyphs.
            if (c.red() < 200 || c.green() > 60 || c.blue() > 60)
                continue;
            if (box.contains(x, y))
                red |= QRect(x, y, 1, 1);
            else
                ++outside;
        }
    }
    // An area grows with the square of the scale: the limit is 40 pixels at 1x and 160 at 2x.
    QVERIFY2(red.width() * red.height() > 40 * scale * scale, "no red level in the box");
    QCOMPARE(outside, 0);
    // Centred: the red glyphs' middle lies within a pixel or two of the box's.
    QVERIFY2(qAbs(red.center().x() - box.center().x()) <= 2 * scale,
             qPrintable(QStringLiteral("glyphs %1..%2 in box %3..%4")
                            .arg(red.left())
                            .arg(red.right())
                            .arg(box.left())
                            .arg(box.right())));
    QVERIFY(qAbs(red.center().y() - box.center().y()) <= 3 * scale);
    // Two characters must cover clearly more width than a sliver, so a label with most of its
    // glyphs cut off does not pass.
    if (label.size() == 2)
        QVERIFY(red.width() > 20 * scale);
    CloseFromTitleBar(window);
}

void ResultWindowTest::textsFit()
{
    // Code 9 shows as 4+, a two-character label, which needs more room than a single digit.
    QWidget *window = ShowLevel(9);
    QVERIFY(window);
    for (const char *name : {"Label2", "Label3"}) {
        // An empty answer means that the text fits; otherwise the answer itself becomes the
        // failure message.
        const QString unfit = TextThatDoesNotFit(Find<QLabel>(window, name));
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit));
    }
    auto *level = Find<QLineEdit>(window, "Text1");
    QVERIFY(level->fontMetrics().horizontalAdvance(level->text()) < level->width() - 8);
    CloseFromTitleBar(window);
}

void ResultWindowTest::focusCycle()
{
    QWidget *window = ShowLevel(3);
    QVERIFY(window);
    CheckTabCycle(window, DesignOfWindow(8).tabOrder);
    CloseFromTitleBar(window);
}

void ResultWindowTest::exitByKey()
{
    QFETCH(Qt::Key, key);
    QWidget *window = ShowLevel(1);
    QVERIFY(window);
    // The focus starts on Cmd2, so one Tab reaches Cmd1, the exit button.
    PressKey(window, Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("Cmd1"));
    // The key is pressed from inside the loop, as the value compared is the status the loop ends
    // with.
    QCOMPARE(RunProgramLoop([window, key] { PressKey(window, key); }), 0);
    // Exit leaves the window open, so it has to be removed before cleanup() looks.
    DiscardWindows();
}

void ResultWindowTest::escapeDoesNothing()
{
    QWidget *window = ShowLevel(5);
    QVERIFY(window);
    // Three rounds try Escape on Cmd2, Cmd1 and Text1 in turn, and the third Tab brings the focus
    // back to Cmd2.
    for (int focus = 0; focus < 3; ++focus) {
        PressKey(window, Qt::Key_Escape);
        PressKey(window, Qt::Key_Tab);
    }
    // Once more with the event loop running, since a request to quit would show there as an exit
    // status instead of kStillRunning.
    QCOMPARE(RunProgramLoop([window] { PressKey(window, Qt::Key_Escape); }, 200), kStillRunning);
    QCOMPARE(TheOpenWindow(), window);
    QCOMPARE(TextOf(window, "Text1"), QStringLiteral("2+"));
    CloseFromTitleBar(window);
}

// Goes through the real windows instead of ShowLevel(), because the point is what survives from
// one result window to the next.
void ResultWindowTest::typedLevelIsForgotten()
{
    StartUp();
    ClickOn(Find<QPushButton>(TheOpenWindow(), "Command1"));
    ClickOn(Find<QPushButton>(TheOpenWindow(), "Cmd1")); // page 1 left clear: level 0
    QPointer<QWidget> first = TheOpenWindow();
    QVERIFY(first);
    auto *level = Find<QLineEdit>(first, "Text1");
    ClickOn(level);
    // The click may put the cursor on either side of the digit; End makes the typed text follow
    // it, giving 0typed.
    PressKey(first, Qt::Key_End);
    QTest::keyClicks(level, "typed");
    QCOMPARE(level->text(), QStringLiteral("0typed"));
    PressKey(first, Qt::Key_Tab, Qt::ShiftModifier); // to Exit
    PressKey(first, Qt::Key_Tab, Qt::ShiftModifier); // to Again
    PressKey(first, Qt::Key_Space);

    QWidget *page = TheOpenWindow();
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("Form1"));
    // One tick is enough to get past page 1, so this pass ends on page 2 with a different level
    // from the first.
    TickBoxes(page, 1);
    ClickOn(Find<QPushButton>(page, "Cmd1"));
    ClickOn(Find<QPushButton>(TheOpenWindow(), "Cmd1")); // page 2 left clear: level 0+
    QWidget *second = TheOpenWindow();
    QVERIFY(second);
    // A closed window is destroyed by a deferred delete. Without this flush the pointer could
    // still be set although the window is on its way out.
    FlushDeferredDeletes();
    QVERIFY(first.isNull());
    QCOMPARE(TextOf(second, "Text1"), QStringLiteral("0+"));
    CloseFromTitleBar(second);
}

WINDOW_TEST_MAIN(ResultWindowTest)
#include "tst_resultwindow.moc"
