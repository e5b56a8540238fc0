// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// What a screen reader is told about every control of every window.

#include "windowtesting.h"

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

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void tickBoxAnnouncesItsStatementOnFocus();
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

WINDOW_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
