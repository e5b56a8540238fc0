// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// The designs' fonts: each window draws in the family its design names where the system has that
// family, and in the family's stand-in where the system lacks it. The suite makes the system have
// a family by registering a face under its name (made from the stand-in at build time,
// design_family_face.py), and takes it away again.

#include "designs/designs.h"
#include "desktop/fonts.h"
#include "flow/types.h"
#include "windowtesting.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <vector>

namespace {

struct DesignFamily
{
    const char *family;
    const char *face; // in the suite's resources, under the family's name
    const char *standIn; // what the offscreen platform draws where the system lacks the family
};

constexpr DesignFamily kFamilies[] = {
    {kMsSansSerif, ":/faces/ms-sans-serif.ttf", "Liberation Sans"},
    {kArial, ":/faces/arial.ttf", "Liberation Sans"},
    {kVerdana, ":/faces/verdana.ttf", "DejaVu Sans"},
};

// Registers the faces that carry the designs' family names for as long as it lives.
class SystemFamilies
{
public:
    explicit SystemFamilies(std::vector<DesignFamily> families)
    {
        for (const DesignFamily &family : families) {
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(family.face));
            if (id != -1)
                m_ids.push_back(id);
        }
    }
    ~SystemFamilies()
    {
        for (int id : m_ids)
            QFontDatabase::removeApplicationFont(id);
    }
    SystemFamilies(const SystemFamilies &) = delete;
    SystemFamilies &operator=(const SystemFamilies &) = delete;
    int count() const { return static_cast<int>(m_ids.size()); }

private:
    std::vector<int> m_ids;
};

// The family the program's design of a window names for one of its controls (a control whose
// design names none has the window's).
QString DesignFamilyOf(int form, const QWidget *control)
{
    for (const ControlDesign &designed : DesignOf(static_cast<Window>(form)).controls) {
        if (control->objectName() == QLatin1String(designed.name))
            return QString::fromLatin1(designed.font.family);
    }
    return QString::fromLatin1(kDefaultFont.family);
}

} // namespace

class FontsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void familyWherePresentStandInWhereNot_data();
    void familyWherePresentStandInWhereNot();
    void windowsDrawInTheSystemsFamilies_data();
    void windowsDrawInTheSystemsFamilies();
};

void FontsTest::cleanup()
{
    VerifyNoWindowLeftOpen();
}

void FontsTest::familyWherePresentStandInWhereNot_data()
{
    QTest::addColumn<int>("index");
    for (int index = 0; index < int(std::size(kFamilies)); ++index)
        QTest::addRow("%s", kFamilies[index].family) << index;
}

void FontsTest::familyWherePresentStandInWhereNot()
{
    QFETCH(int, index);
    const DesignFamily &design = kFamilies[index];
    const QString family = QString::fromLatin1(design.family);
    QVERIFY2(!QFontDatabase::hasFamily(family), "the system has the family before the suite");

    const QFont missing = DesignFont(design.family, 9.75);
    QCOMPARE(QFontInfo(missing).family(), QString::fromLatin1(design.standIn));
#ifndef Q_OS_WIN
    // Named by its stand-ins alone: the toolkit does not look for the family first.
    QVERIFY2(!missing.families().contains(family), qPrintable(missing.families().join(u',')));
#endif

    {
        const SystemFamilies present({design});
        QCOMPARE(present.count(), 1);
        QVERIFY(QFontDatabase::hasFamily(family));
        for (const bool bold : {false, true}) {
            const QFont font = DesignFont(design.family, 13.5, bold);
            QCOMPARE(QFontInfo(font).family(), family);
            QCOMPARE(QFontInfo(font).pixelSize(), 18);
            QCOMPARE(font.families().constFirst(), family);
        }
    }

    // Taken away again, the family's fonts go back to the stand-in.
    QVERIFY(!QFontDatabase::hasFamily(family));
    QCOMPARE(QFontInfo(DesignFont(design.family, 9.75)).family(),
             QString::fromLatin1(design.standIn));
}

void FontsTest::windowsDrawInTheSystemsFamilies_data()
{
    AddFormRows();
}

// Every text of every window in the family its design names, once the system has them all.
void FontsTest::windowsDrawInTheSystemsFamilies()
{
    QFETCH(int, form);
    const SystemFamilies present({std::begin(kFamilies), std::end(kFamilies)});
    QCOMPARE(present.count(), int(std::size(kFamilies)));
    QWidget *window = OpenForm(form);
    QVERIFY(window);
    int texts = 0;
    for (QWidget *control : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!qobject_cast<QLabel *>(control) && !qobject_cast<QLineEdit *>(control)
            && !qobject_cast<QPushButton *>(control))
            continue;
        QCOMPARE(QFontInfo(control->font()).family(), DesignFamilyOf(form, control));
        ++texts;
    }
    QVERIFY(texts > 0);
    CloseFromTitleBar(window);
}

WINDOW_TEST_MAIN(FontsTest)
#include "tst_fonts.moc"
