// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// What a screen reader is told about every control of every window.

#include "windowtesting.h"

#include "rating/ratestage.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

QAccessibleInterface *Interface(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Each level as the level box shows it, and as a screen reader says it: the plus in words.
constexpr const char *kLevels[][2] = {
    {"0", "0"}, {"0+", "0 plus"}, {"1", "1"}, {"1+", "1 plus"}, {"2", "2"}, {"2+", "2 plus"},
    {"3", "3"}, {"3+", "3 plus"}, {"4", "4"}, {"4+", "4 plus"}, {"5", "5"},
};

// What the result window says of itself for a level as shown.
QString Said(const char *shown)
{
    for (const auto &level : kLevels) {
        if (qstrcmp(level[0], shown) == 0)
            return QStringLiteral(
                       "At the moment you are at level %1 of your foreign language studying.")
                .arg(QLatin1String(level[1]));
    }
    return QStringLiteral("(no level %1)").arg(QLatin1String(shown));
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void tickBoxAnnouncesItsStatementOnFocus();
    void windowSaysWhatItIs_data();
    void windowSaysWhatItIs();
    void levelTypedIntoTheBoxIsNotSaid();
    void levelReachedIsSaidAsShown_data();
    void levelReachedIsSaidAsShown();
};

void AccessibilityTest::cleanup()
{
    VerifyNoWindowLeftOpen();
}

void AccessibilityTest::everyControlIsNamed_data()
{
    QTest::addColumn<QString>("window");
    for (int form = 0; form <= 8; ++form)
        QTest::addRow("Form%d", form) << QStringLiteral("Form%1").arg(form);
}

void AccessibilityTest::everyControlIsNamed()
{
    QFETCH(QString, window);
    QWidget *open = OpenForm(window.mid(4).toInt());
    QVERIFY(open);

    QAccessibleInterface *windowInterface = Interface(open);
    QCOMPARE(windowInterface->role(), QAccessible::Window);
    QCOMPARE(windowInterface->text(QAccessible::Name), open->windowTitle());
    QCOMPARE(windowInterface->childCount(),
             int(open->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size()));

    for (QWidget *control : open->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QAccessibleInterface *iface = Interface(control);
        QVERIFY(iface);
        const QString name = iface->text(QAccessible::Name);
        const QByteArray what = control->objectName().toLatin1();
        QVERIFY2(!name.trimmed().isEmpty(), what);
        QVERIFY2(!name.contains('&'), what); // no mnemonic marks read out

        if (auto *box = qobject_cast<QCheckBox *>(control)) {
            QCOMPARE(iface->role(), QAccessible::CheckBox);
            // Its statement: the label of the same row, which names it as its buddy.
            const QString row = box->objectName().mid(5);
            auto *label
                = Find<QLabel>(open, qPrintable("Label" + QString::number(row.toInt() + 1)));
            QCOMPARE(name, label->text().replace(QLatin1String("&&"), QLatin1String("&")));
            QCOMPARE(label->buddy(), box);
            bool labelled = false;
            for (const auto &relation : iface->relations(QAccessible::Label))
                labelled |= relation.first->object() == label;
            QVERIFY2(labelled, what);
        } else if (auto *button = qobject_cast<QPushButton *>(control)) {
            QCOMPARE(iface->role(), QAccessible::Button);
            QCOMPARE(name, button->text());
        } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
            QCOMPARE(iface->role(), QAccessible::EditableText);
            QCOMPARE(name, QStringLiteral("Your level"));
            QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("3+"));
            QCOMPARE(edit->text(), QStringLiteral("3+"));
        } else if (auto *label = qobject_cast<QLabel *>(control);
                   label && label->text().isEmpty()) {
            QCOMPARE(iface->role(), QAccessible::Graphic);
            QVERIFY(control->objectName().startsWith(QLatin1String("Picture")));
        } else {
            QCOMPARE(iface->role(), QAccessible::StaticText);
            QCOMPARE(name, qobject_cast<QLabel *>(control)->text());
        }
    }
    CloseFromTitleBar(open);
}

void AccessibilityTest::tickBoxAnnouncesItsStatementOnFocus()
{
    QWidget *page = OpenPage(3);
    QVERIFY(page);
    PressKey(page, Qt::Key_Tab);
    QAccessibleInterface *focused = Interface(page)->focusChild();
    QVERIFY(focused);
    QCOMPARE(focused->object()->objectName(), QStringLiteral("Check2"));
    QCOMPARE(focused->text(QAccessible::Name), Find<QLabel>(page, "Label3")->text());
    QVERIFY(focused->state().focused);
    CloseFromTitleBar(page);
}

// A screen reader says a window's description after its title as the window opens: which
// window it is, and on the result window the level, whole, with its plus in words.
void AccessibilityTest::windowSaysWhatItIs_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("description");
    QTest::addRow("Form0") << 0 << -1 << QString() << QStringLiteral("Start window");
    for (int page = 1; page <= 7; ++page)
        QTest::addRow("Form%d", page)
            << page << -1 << QString() << QStringLiteral("Page %1 of 7").arg(page);
    for (int code = 0; code <= 10; ++code) {
        QTest::addRow("Form8 at %s", kLevels[code][0])
            << 8 << code << QString::fromLatin1(kLevels[code][0]) << Said(kLevels[code][0]);
    }
}

// The level as the rules reach it from a page's Next, for every total that ends on a level:
// the window shows that level and says that same level.
void AccessibilityTest::levelReachedIsSaidAsShown_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("ticked");
    for (int page = 1; page <= 7; ++page) {
        for (int ticked = 0; ticked <= StatementCount(page); ++ticked) {
            if (OutcomeOf(page, ticked) != kNextPage)
                QTest::addRow("page %d, %d ticked", page, ticked) << page << ticked;
        }
    }
}

void AccessibilityTest::levelReachedIsSaidAsShown()
{
    QFETCH(int, page);
    QFETCH(int, ticked);
    ResultShown flag = 0;
    RateStage(page, ticked, flag);
    QWidget *result = TheOpenWindow();
    QVERIFY(result);
    const QString level = OutcomeOf(page, ticked);
    QCOMPARE(TextOf(result, "Text1"), level);
    QCOMPARE(Interface(result)->text(QAccessible::Description), Said(qPrintable(level)));
    CloseFromTitleBar(result);
}

void AccessibilityTest::windowSaysWhatItIs()
{
    QFETCH(int, form);
    QFETCH(int, level);
    QFETCH(QString, shown);
    QFETCH(QString, description);
    QWidget *open = nullptr;
    if (form == 8) {
        ResultShown flag = 0;
        ShowResult(level, flag);
        open = TheOpenWindow();
    } else {
        open = OpenForm(form);
    }
    QVERIFY(open);
    QCOMPARE(Interface(open)->text(QAccessible::Description), description);
    // Heard only: the title, and the level box's text, stay as they are shown.
    QCOMPARE(Interface(open)->text(QAccessible::Name), open->windowTitle());
    if (form == 8)
        QCOMPARE(TextOf(open, "Text1"), shown);
    CloseFromTitleBar(open);
}

// What the user types into the level box is theirs: the window goes on saying the level it
// showed.
void AccessibilityTest::levelTypedIntoTheBoxIsNotSaid()
{
    QWidget *result = OpenForm(8);
    QVERIFY(result);
    auto *box = Find<QLineEdit>(result, "Text1");
    QVERIFY(box);
    box->setFocus();
    PressKey(result, Qt::Key_Backspace);
    PressKey(result, Qt::Key_5);
    QCOMPARE(box->text(), QStringLiteral("35"));
    QCOMPARE(
        Interface(result)->text(QAccessible::Description),
        QStringLiteral("At the moment you are at level 3 plus of your foreign language studying."));
    CloseFromTitleBar(result);
}

WINDOW_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
