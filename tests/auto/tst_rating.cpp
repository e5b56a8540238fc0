// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// The level rules, held against the outcome of every stage and every total that can arise.

#include "flow/windowops.h"
#include "rating/ratestage.h"
#include "windowtesting.h"

#include <QLineEdit>
#include <QTest>

namespace {

// What a user sees after each page, from the tests' record (tests/design.json): "next" means
// the next page follows.
const QString &kNext = kNextPage;

} // namespace

class RatingTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void rateStage_data();
    void rateStage();
    void showResult_data();
    void showResult();
};

void RatingTest::cleanup()
{
    VerifyNoWindowLeftOpen();
}

void RatingTest::rateStage_data()
{
    QTest::addColumn<StageNumber>("stage");
    QTest::addColumn<TickTotal>("total");
    QTest::addColumn<ResultShown>("flagBefore");
    QTest::addColumn<QString>("outcome");

    for (StageNumber stage = 1; stage <= 7; ++stage) {
        const int statements = StatementCount(stage);
        for (int total = 0; total <= statements; ++total) {
            QTest::addRow("stage %d, %d ticked", stage, total)
                << stage << TickTotal(total) << ResultShown(0) << OutcomeOf(stage, total);
        }
        // More ticks than the page has statements fire no rule.
        QTest::addRow("stage %d, %d ticked of %d", stage, statements + 1, statements)
            << stage << TickTotal(statements + 1) << ResultShown(0) << kNext;
    }
    QTest::newRow("stage 0") << StageNumber(0) << TickTotal(0) << ResultShown(0) << kNext;
    QTest::newRow("stage 8") << StageNumber(8) << TickTotal(0) << ResultShown(0) << kNext;
    QTest::newRow("stage -1") << StageNumber(-1) << TickTotal(0) << ResultShown(0) << kNext;
    QTest::newRow("flag held 1, no rule fires")
        << StageNumber(2) << TickTotal(10) << ResultShown(1) << kNext;
    QTest::newRow("flag held 1, a rule fires")
        << StageNumber(3) << TickTotal(2) << ResultShown(1) << QStringLiteral("1");
    QTest::newRow("flag held -7, stage 1 all ticked")
        << StageNumber(1) << TickTotal(1) << ResultShown(-7) << kNext;
}

void RatingTest::rateStage()
{
    QFETCH(StageNumber, stage);
    QFETCH(TickTotal, total);
    QFETCH(ResultShown, flagBefore);
    QFETCH(QString, outcome);

    ResultShown flag = flagBefore;
    TakeShowings();
    RateStage(stage, total, flag);
    const QList<Showing> shown = TakeShowings();

    if (outcome == kNext) {
        QCOMPARE(flag, ResultShown(0));
        QCOMPARE(shown.size(), 0);
        QVERIFY(ExistingWindowNames().isEmpty());
        return;
    }
    QCOMPARE(flag, ResultShown(1));
    // One result window, built and shown once, showing the level.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].window, QStringLiteral("Form8"));
    QCOMPARE(ExistingWindowNames(), QStringList {"Form8"});
    QWidget *result = TheOpenWindow();
    QVERIFY(result);
    QCOMPARE(TextOf(result, "Text1"), outcome);
    CloseWindow(Window::Form8);
}

void RatingTest::showResult_data()
{
    QTest::addColumn<LevelCode>("code");
    QTest::addColumn<QString>("shown");

    const QStringList labels = {"0", "0+", "1", "1+", "2", "2+", "3", "3+", "4", "4+", "5"};
    for (LevelCode code = 0; code <= 10; ++code)
        QTest::addRow("code %d", code) << code << labels[code];
    // A code with no label leaves the level box as the window was built: empty.
    QTest::newRow("code 11") << LevelCode(11) << QString();
    QTest::newRow("code -1") << LevelCode(-1) << QString();
}

void RatingTest::showResult()
{
    QFETCH(LevelCode, code);
    QFETCH(QString, shown);

    ResultShown flag = 0;
    ShowResult(code, flag);

    QCOMPARE(flag, ResultShown(1));
    QWidget *result = TheOpenWindow();
    QVERIFY(result);
    QCOMPARE(result->objectName(), QStringLiteral("Form8"));
    QCOMPARE(TextOf(result, "Text1"), shown);
    CloseWindow(Window::Form8);
}

WINDOW_TEST_MAIN(RatingTest)
#include "tst_rating.moc"
