// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// The seven checklist pages: their design, their statements, and how they answer keys and clicks.

#include "flow/sequence.h"
#include "windowtesting.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>

namespace {

// Builds the object name of a numbered control, such as "Check3" from "Check" and 3, for looking
// it up in the window.
QString Name(const char *stem, int number)
{
    return QLatin1String(stem) + QString::number(number);
}

// Fills the column that QFETCH(int, page) reads, so its name and type must stay the same in both
// places. Each test that uses it runs seven times, once for each page.
void AddPageRows()
{
    QTest::addColumn<int>("page");
    for (int page = 1; page <= 7; ++page)
        QTest::addRow("page %d", page) << page;
}

} // namespace

// Qt Test runs each private slot as a test, takes the rows from the slot of the same name with
// _data, and calls cleanup after every row. Each test opens the page it needs and closes the
// window it ends on, so none depends on another.
class PagesTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void design_data() { AddPageRows(); }
    void design();
    void statementsFit_data() { AddPageRows(); }
    void statementsFit();
    void tabCycle();
    void keysOnTickBoxes();
    // These rows have to supply a column "key" of type Qt::Key, which keysOnNext fetches.
    void keysOnNext_data() { AddButtonKeyRows(); }
    void keysOnNext();
    void noAccessKeys();
    void toolTipOnFirstPageOnly_data() { AddPageRows(); }
    void toolTipOnFirstPageOnly();
    void clickOnStatementChangesNothing();
    void resizingMovesNothing();
};

// Runs after failed rows too. A tool tip belongs to the application and not to a page, so one left
// over from page 1 could make the check on the next page fail.
void PagesTest::cleanup()
{
    QToolTip::hideText();
    VerifyNoWindowLeftOpen();
}

void PagesTest::design()
{
    QFETCH(int, page);
    const PageDesign &design = DesignOfPage(page);
    QWidget *window = OpenPage(page);
    QVERIFY(window);

    QCOMPARE(window->windowTitle(), QStringLiteral("Evaluate yourself"));
    QCOMPARE(window->geometry(), DesignPixels(design.left, design.top, 6885, 7200));
    QVERIFY(window->minimumSize() != window->maximumSize());
    // Each row has a tick box and a statement, and the heading and Next come on top: a page with
    // 10 rows has 22 children. A stray widget fails here.
    QCOMPARE(window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size(),
             2 * std::ssize(design.rows) + 2);

    auto *heading = Find<QLabel>(window, "Label1");
    QVERIFY(heading);
    QCOMPARE(heading->geometry(), DesignPixels(720, 120, 5415, 375));
    QCOMPARE(heading->text(), QStringLiteral("Self-rating Checklist of Speaking Proficiency"));
    // The alignment holds horizontal and vertical flags together; the mask leaves only the
    // horizontal one to compare.
    QCOMPARE(heading->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // QFontInfo tells the font really used, where QFont would only repeat the one asked for. The
    // check therefore needs Liberation Sans installed.
    QCOMPARE(QFontInfo(heading->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(heading->font()).pixelSize(), 16);
    QVERIFY(QFontInfo(heading->font()).bold());

    // Controls are numbered from 1 and design.rows from 0. Label1 is the heading, so row 1 has
    // Check1 and Label2.
    for (int row = 1; row <= std::ssize(design.rows); ++row) {
        const RowDesign &r = design.rows[row - 1];
        auto *box = Find<QCheckBox>(window, qPrintable(Name("Check", row)));
        QVERIFY2(box, qPrintable(Name("Check", row)));
        QCOMPARE(box->geometry(), DesignPixels(120, r.top, 255, 255));
        QVERIFY(box->text().isEmpty());
        QVERIFY(!box->isChecked());
        QVERIFY(box->isEnabled());

        auto *label = Find<QLabel>(window, qPrintable(Name("Label", row + 1)));
        QVERIFY2(label, qPrintable(Name("Label", row + 1)));
        QCOMPARE(label->geometry(), DesignPixels(480, r.top, r.width, r.height));
        // Static, so the pattern is built once and not for each row. The word boundaries keep the
        // "I" of "In" from counting.
        static const QRegularExpression firstPerson(QStringLiteral("\\b(I|me|my|My)\\b"));
        QVERIFY2(label->text().contains(firstPerson), qPrintable(label->text()));
        QVERIFY(label->wordWrap());
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        const QFontInfo font(label->font());
        QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(font.pixelSize(), 13);
        QVERIFY(!font.bold());
    }
    // Looks one number past the last row, so a tick box too many is noticed by its name.
    QVERIFY(!Find<QCheckBox>(window, qPrintable(Name("Check", int(std::ssize(design.rows)) + 1))));

    auto *next = Find<QPushButton>(window, "Cmd1");
    QVERIFY(next);
    QCOMPARE(next->geometry(), DesignPixels(5880, 6720, 855, 375));
    QCOMPARE(next->text(), QStringLiteral("Next"));
    // In a dialog, a default or autoDefault button would answer Enter while a tick box has the
    // focus. keysOnTickBoxes checks the effect.
    QVERIFY(!next->isDefault());
    QVERIFY(!next->autoDefault());
    QCOMPARE(next->font(), window->font());

    QCOMPARE(FocusName(), QStringLiteral("Check1"));
    const QList<QSize> iconSizes = window->windowIcon().availableSizes();
    QVERIFY(iconSizes.contains(QSize(16, 16)) && iconSizes.contains(QSize(32, 32)));
    // The ratio of 1.0 keeps the pixmap at 32 by 32 on a scaled screen as well.
    QCOMPARE(window->windowIcon().pixmap(QSize(32, 32), 1.0).toImage(),
             QImage(QStringLiteral(":/content/images/smiley.ico")));
    CloseFromTitleBar(window);
}

// Looks at every statement of the page; the text returned for one that does not fit becomes the
// failure message.
void PagesTest::statementsFit()
{
    QFETCH(int, page);
    QWidget *window = OpenPage(page);
    QVERIFY(window);
    for (int row = 1; row <= StatementCount(page); ++row) {
        const QString unfit
            = TextThatDoesNotFit(Find<QLabel>(window, qPrintable(Name("Label", row + 1))));
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit));
    }
    CloseFromTitleBar(window);
}

void PagesTest::tabCycle()
{
    QWidget *page = OpenPage(2);
    QVERIFY(page);
    QStringList order;
    for (int row = 1; row <= 10; ++row)
        order << Name("Check", row);
    // Appending Cmd1 here puts Next behind the ten tick boxes, and the whole list goes to the
    // check.
    CheckTabCycle(page, order << "Cmd1");
    CloseFromTitleBar(page);
}

void PagesTest::keysOnTickBoxes()
{
    QWidget *page = OpenPage(2);
    QVERIFY(page);
    auto *first = Find<QCheckBox>(page, "Check1");

    // Enter and Escape do nothing: no button of a page is a default or cancel button.
    PressKey(page, Qt::Key_Return);
    PressKey(page, Qt::Key_Enter);
    PressKey(page, Qt::Key_Escape);
    // The same window still being open shows that none of the three keys pressed Next or closed
    // the page. They are tried again below with the box ticked.
    QCOMPARE(OpenWindow(), page);
    QVERIFY(!first->isChecked());

    PressKey(page, Qt::Key_Space);
    QVERIFY(first->isChecked());
    PressKey(page, Qt::Key_Return);
    PressKey(page, Qt::Key_Escape);
    QCOMPARE(OpenWindow(), page);
    QVERIFY(first->isChecked());
    PressKey(page, Qt::Key_Space);
    QVERIFY(!first->isChecked());

    PressKey(page, Qt::Key_Tab);
    PressKey(page, Qt::Key_Space);
    QVERIFY(Find<QCheckBox>(page, "Check2")->isChecked());
    QVERIFY(!first->isChecked());
    CloseFromTitleBar(page);
}

// Page 1 has a single statement, so one Tab leads from Check1 to Next. With its box left unticked,
// Next goes straight to the result, and that is the window to close.
void PagesTest::keysOnNext()
{
    QFETCH(Qt::Key, key);
    QWidget *page = OpenPage(1);
    QVERIFY(page);
    PressKey(page, Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("Cmd1"));
    PressKey(page, key);
    QWidget *result = OpenWindow();
    QVERIFY(result);
    QCOMPARE(result->objectName(), QStringLiteral("Form8"));
    CloseFromTitleBar(result);
}

void PagesTest::noAccessKeys()
{
    QWidget *page = OpenPage(1);
    QVERIFY(page);
    // Alt with the first letter of Next, or of the statement, reaches nothing.
    for (Qt::Key key : {Qt::Key_N, Qt::Key_I, Qt::Key_C})
        PressKey(page, key, Qt::AltModifier);
    QCOMPARE(OpenWindow(), page);
    QVERIFY(!Find<QCheckBox>(page, "Check1")->isChecked());
    QCOMPARE(FocusName(), QStringLiteral("Check1"));
    CloseFromTitleBar(page);
}

void PagesTest::toolTipOnFirstPageOnly()
{
    QFETCH(int, page);
    QWidget *window = OpenPage(page);
    QVERIFY(window);
    auto *next = Find<QPushButton>(window, "Cmd1");
    const QPoint at = next->rect().center();
    // Sent straight to the button, the event needs no real pointer and no wait for the hover
    // delay.
    QHelpEvent hover(QEvent::ToolTip, at, next->mapToGlobal(at));
    QApplication::sendEvent(next, &hover);

    if (page == 1) {
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Click me!"));
    } else {
        QVERIFY(!QToolTip::isVisible());
    }
    CloseFromTitleBar(window);
}

void PagesTest::clickOnStatementChangesNothing()
{
    QWidget *page = OpenPage(2);
    QVERIFY(page);
    // Moves the focus to Check2 first. A click on the statement of Check1 that moved the focus
    // would otherwise go unnoticed.
    PressKey(page, Qt::Key_Tab);
    auto *statement = Find<QLabel>(page, "Label2");
    ClickOn(statement);
    ClickOn(statement, QPoint(2, 2));
    ClickOn(Find<QLabel>(page, "Label1"));
    QVERIFY(!Find<QCheckBox>(page, "Check1")->isChecked());
    QCOMPARE(FocusName(), QStringLiteral("Check2"));
    QCOMPARE(OpenWindow(), page);
    CloseFromTitleBar(page);
}

void PagesTest::resizingMovesNothing()
{
    QWidget *page = OpenPage(4);
    QVERIFY(page);
    // Keyed by object name, so every direct child needs a name of its own.
    QMap<QString, QRect> before;
    for (QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        before.insert(child->objectName(), child->geometry());

    page->resize(900, 800);
    // Lets the pending events run, so that a layout reacting to the new size would have done so
    // before the comparison.
    QTest::qWait(0);
    QCOMPARE(Find<QPushButton>(page, "Cmd1")->geometry(), DesignPixels(5880, 6720, 855, 375));
    page->resize(200, 150);
    page->showMaximized();
    QTest::qWait(0);
    // An unknown name gives an empty rectangle from value(), so a child that appeared in the
    // meantime fails as well.
    for (QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QCOMPARE(child->geometry(), before.value(child->objectName()));
    CloseFromTitleBar(page);
}

WINDOW_TEST_MAIN(PagesTest)
#include "tst_pages.moc"
