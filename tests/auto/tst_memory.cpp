// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// Memory over many passes: nothing of a closed window is kept.

#include "flow/sequence.h"
#include "windowtesting.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <unistd.h>

namespace {

qint64 ResidentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

// From page 1, ticks its statement, leaves page 2 clear and, on the result, clicks Again.
void Pass()
{
    QWidget *page = TheOpenWindow();
    TickBoxes(page, 1);
    ClickOn(Find<QPushButton>(page, "Cmd1"));
    ClickOn(Find<QPushButton>(TheOpenWindow(), "Cmd1"));
    QWidget *result = TheOpenWindow();
    QCOMPARE(TextOf(result, "Text1"), QStringLiteral("0+"));
    ClickOn(Find<QPushButton>(result, "Cmd2"));
    FlushDeferredDeletes();
}

} // namespace

class MemoryTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void againKeepsMemoryFlat();
    void onePass();
};

void MemoryTest::cleanup()
{
    VerifyNoWindowLeftOpen();
}

void MemoryTest::againKeepsMemoryFlat()
{
    StartUp();
    ClickOn(Find<QPushButton>(TheOpenWindow(), "Command1"));
    for (int pass = 0; pass < 100; ++pass) // let caches and the allocator settle
        Pass();
    const qsizetype widgets = QApplication::allWidgets().size();
    const qint64 before = ResidentBytes();

    for (int pass = 0; pass < 1000; ++pass) {
        Pass();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(QApplication::allWidgets().size(), widgets);
    }
    const qint64 growth = ResidentBytes() - before;
    qInfo("resident memory grew by %lld bytes over 1,000 passes", growth);
#if !defined(__SANITIZE_ADDRESS__)
    // (AddressSanitizer keeps freed memory in quarantine, so only the widget count holds there.)
    QVERIFY2(growth < 1024 * 1024, qPrintable(QString::number(growth)));
#endif
    CloseFromTitleBar(TheOpenWindow());
}

// One scripted pass through every page to the highest level, for a leak checker to watch.
void MemoryTest::onePass()
{
    StartUp();
    PressKey(TheOpenWindow(), Qt::Key_Space);
    for (int stage = 1; stage <= 7; ++stage) {
        QWidget *page = TheOpenWindow();
        TickBoxes(page, StatementCount(stage));
        ClickOn(Find<QPushButton>(page, "Cmd1"));
    }
    QWidget *result = TheOpenWindow();
    QCOMPARE(TextOf(result, "Text1"), QStringLiteral("5"));
    ClickOn(Find<QPushButton>(result, "Cmd2"));
    CloseFromTitleBar(TheOpenWindow());
}

WINDOW_TEST_MAIN(MemoryTest)
#include "tst_memory.moc"
