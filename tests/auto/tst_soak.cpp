// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// A seeded random walk through the real windows: clicks on controls and empty spots, the keys a
// user presses, typing into the level box, title-bar closes and Exit. A model of the program,
// written apart from its code, predicts after every event which window is open, which control
// has the focus, which boxes are ticked, which level shows, and whether the program has ended.
//
// SOAK_SEED=N replays one walk; SOAK_EVENTS=N sets its length (20,000 by default).

#include "flow/sequence.h"
#include "windowtesting.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <optional>

namespace {

// The level a page ends on, from the number of its statements ticked, as the tests' record of
// the design gives it; none: the next page.
std::optional<QString> LevelAfter(int page, int ticked)
{
    const QString outcome = OutcomeOf(page, ticked);
    if (outcome == kNextPage)
        return std::nullopt;
    return outcome;
}

// What the user should see, kept apart from the program's own state.
struct Model
{
    int window = 0; // 0 start, 1..7 pages, 8 result
    QList<bool> ticks;
    int focus = 0; // index into the window's focus order
    QString level;
    bool ended = false;

    QStringList focusOrder() const { return DesignOfWindow(window).tabOrder; }

    void open(int next)
    {
        window = next;
        focus = 0;
        ticks = QList<bool>(next >= 1 && next <= 7 ? StatementCount(next) : 0, false);
    }

    // A click on, or Enter or Space on, a control.
    void press(const QString &control)
    {
        if (window == 0 && control == QLatin1String("Command1")) {
            open(1);
        } else if (window >= 1 && window <= 7 && control == QLatin1String("Cmd1")) {
            const int ticked = int(ticks.count(true));
            const std::optional<QString> result = LevelAfter(window, ticked);
            if (result) {
                level = *result;
                open(8);
            } else {
                open(window + 1);
            }
        } else if (window == 8 && control == QLatin1String("Cmd2")) {
            open(1);
        } else if (window == 8 && control == QLatin1String("Cmd1")) {
            ended = true;
        } else if (control.startsWith(QLatin1String("Check"))) {
            const int box = control.mid(5).toInt() - 1;
            ticks[box] = !ticks[box];
        }
    }

    void clickOn(const QString &control)
    {
        const qsizetype index = focusOrder().indexOf(control);
        if (index >= 0)
            focus = int(index);
        press(control);
    }

    QString focused() const { return focusOrder().value(focus); }
};

enum Event {
    ClickControl,
    ClickEmpty,
    Tab,
    BackTab,
    Space,
    Enter,
    Escape,
    TypeIntoLevel,
    TitleBarClose,
    TickEveryBox,
    EventKinds
};

class Walk
{
public:
    Walk(quint32 seed, int events)
        : m_random(seed)
        , m_seed(seed)
        , m_events(events)
    {
        // Generous, for a loaded machine: a program that ends stops it at once.
        m_watchdog.setSingleShot(true);
        m_watchdog.setInterval(60'000);
        QObject::connect(&m_watchdog, &QTimer::timeout, qApp, [this] {
            fail("the program did not end");
            QCoreApplication::exit(1);
        });
    }

    // Runs the walk; returns an empty string or what went wrong, with the event's number.
    QString run()
    {
        // No limit on the walk's time: a loaded machine may take minutes, and a walk that hangs
        // is stopped by CTest's timeout, after the seed has been printed.
        while (m_done < m_events && m_failure.isEmpty()) {
            m_model = Model();
            StartUp();
            QTimer::singleShot(0, qApp, [this] { step(); });
            const LoopWaker waker;
            const int status = QApplication::exec();
            m_watchdog.stop();
            if (!m_failure.isEmpty())
                break;
            if (!m_model.ended)
                fail(QStringLiteral("the program ended (status %1) with %2 open")
                         .arg(status)
                         .arg(m_model.window));
            else if (status != 0)
                fail(QStringLiteral("the program ended with status %1").arg(status));
            DiscardWindows();
        }
        DiscardWindows();
        return m_failure;
    }

    int results() const { return m_results; }
    QStringList levels() const
    {
        QStringList seen(m_levels.begin(), m_levels.end());
        seen.sort();
        return seen;
    }
    int endings() const { return m_endings; }

private:
    void fail(const QString &what)
    {
        if (m_failure.isEmpty())
            m_failure = QStringLiteral("seed %1, event %2 (%3): %4; before it: %5")
                            .arg(m_seed)
                            .arg(m_done)
                            .arg(m_last)
                            .arg(what)
                            .arg(m_history.join(QLatin1String(", ")));
    }

    void step()
    {
        check();
        if (!m_failure.isEmpty() || m_done >= m_events) {
            QCoreApplication::exit(m_failure.isEmpty() ? 0 : 1);
            m_model.ended = true;
            return;
        }
        if (!m_last.isEmpty())
            m_history = (m_history << m_last).mid(qMax(0, int(m_history.size()) - 7));
        act();
        ++m_done;
        if (m_model.ended) {
            ++m_endings;
            // The program must now end by itself, taking no further step.
            m_watchdog.start();
            return;
        }
        QTimer::singleShot(0, qApp, [this] { step(); });
    }

    // Holds the program against the model.
    void check()
    {
        for (const Showing &showing : TakeShowings()) {
            if (!showing.othersOnScreen.isEmpty()) {
                fail(showing.window + " showed while " + showing.othersOnScreen.join(' ')
                     + " was on screen");
                return;
            }
        }
        const QStringList open = OpenWindowNames();
        const QString expected = QStringLiteral("Form%1").arg(m_model.window);
        if (open != QStringList {expected}) {
            fail(QStringLiteral("open: [%1], expected %2").arg(open.join(' '), expected));
            return;
        }
        QWidget *window = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == expected && w->isVisible())
                window = w;
        }
        // A user acts on a window once it is active; until then keys would reach no window.
        if (!window->isActiveWindow() && !QTest::qWaitForWindowActive(window)) {
            fail(expected + " did not become active");
            return;
        }
        if (FocusName() != m_model.focused())
            fail(QStringLiteral("focus on %1, expected %2").arg(FocusName(), m_model.focused()));
        for (qsizetype box = 0; box < m_model.ticks.size(); ++box) {
            auto *tick
                = Find<QCheckBox>(window, qPrintable(QStringLiteral("Check%1").arg(box + 1)));
            if (!tick || tick->isChecked() != m_model.ticks[box])
                fail(QStringLiteral("Check%1 is not as the model has it").arg(box + 1));
        }
        if (m_model.window == 8 && m_levelPending) {
            const QString shown = Find<QLineEdit>(window, "Text1")->text();
            if (shown != m_model.level)
                fail(QStringLiteral("level %1 shown, the rules give %2").arg(shown, m_model.level));
            m_levelPending = false;
            ++m_results;
            m_levels.insert(shown);
        }
        m_window = window;
    }

    void act()
    {
        QWidget *window = m_window;
        const int before = m_model.window;
        const auto kind = Event(m_random.bounded(int(EventKinds)));
        const QString focused = m_model.focused();
        switch (kind) {
        case ClickControl: {
            const QList<QWidget *> controls
                = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            QWidget *control = controls[m_random.bounded(int(controls.size()))];
            const QPoint centre = control->geometry().center();
            // What lies on top there takes the click; named before the click may destroy it.
            QWidget *hit = window->childAt(centre);
            const QString target = hit ? hit->objectName() : QString();
            m_last = "click " + control->objectName() + " (hits " + target + ")";
            ClickOn(window, centre);
            if (!target.isEmpty())
                m_model.clickOn(target);
            break;
        }
        case ClickEmpty: {
            // Never the top-left pixel: QTest takes a null position for the window's centre.
            QPoint spot;
            do {
                spot
                    = QPoint(m_random.bounded(window->width()), m_random.bounded(window->height()));
            } while (spot.isNull() || window->childAt(spot));
            m_last = QStringLiteral("click at %1,%2").arg(spot.x()).arg(spot.y());
            ClickOn(window, spot);
            break;
        }
        case Tab:
        case BackTab: {
            m_last = kind == Tab ? "Tab" : "Shift+Tab";
            PressKey(window, Qt::Key_Tab, kind == Tab ? Qt::NoModifier : Qt::ShiftModifier);
            const int count = int(m_model.focusOrder().size());
            m_model.focus = (m_model.focus + (kind == Tab ? 1 : count - 1)) % count;
            break;
        }
        case Space:
            m_last = "Space on " + focused;
            PressKey(window, Qt::Key_Space);
            if (!focused.startsWith(QLatin1String("Picture")) && focused != QLatin1String("Text1"))
                m_model.press(focused);
            break;
        case Enter:
            m_last = "Enter on " + focused;
            PressKey(window, m_random.bounded(2) ? Qt::Key_Return : Qt::Key_Enter);
            if (focused.startsWith(QLatin1String("Cmd")) || focused == QLatin1String("Command1"))
                m_model.press(focused);
            break;
        case Escape:
            m_last = "Escape on " + focused;
            PressKey(window, Qt::Key_Escape);
            break;
        case TypeIntoLevel:
            if (m_model.window != 8)
                return act();
            m_last = "typing into the level box";
            ClickOn(Find<QLineEdit>(window, "Text1"));
            m_model.clickOn("Text1");
            for (char key : {'x', '+', ' ', '9'})
                PressKey(window, QTest::asciiToKey(key));
            break;
        case TitleBarClose:
            // Rare, so that walks reach the later pages.
            if (m_random.bounded(20) != 0)
                return act();
            m_last = "title-bar close of " + window->objectName();
            CloseFromTitleBar(window);
            m_model.ended = true;
            break;
        case TickEveryBox:
            // A user who can do everything on the page, so that walks reach the later pages.
            if (m_model.window < 1 || m_model.window > 7)
                return act();
            m_last = "ticking every clear box";
            for (qsizetype box = 0; box < m_model.ticks.size(); ++box) {
                if (m_model.ticks[box])
                    continue;
                const QString name = QStringLiteral("Check%1").arg(box + 1);
                ClickOn(Find<QCheckBox>(window, qPrintable(name)));
                m_model.clickOn(name);
            }
            break;
        default:
            break;
        }
        if (m_model.window == 8 && before != 8)
            m_levelPending = true;
    }

    QRandomGenerator m_random;
    quint32 m_seed;
    int m_events;
    int m_done = 0;
    int m_results = 0;
    int m_endings = 0;
    bool m_levelPending = false;
    QSet<QString> m_levels;
    Model m_model;
    QWidget *m_window = nullptr;
    QString m_last;
    QStringList m_history; // the last few events, for the report
    QString m_failure;
    QTimer m_watchdog;
};

} // namespace

class SoakTest : public QObject
{
    Q_OBJECT

private slots:
    void levelsOfTheRules_data();
    void levelsOfTheRules();
    void randomWalk();
};

// The model's rules, from the record, against a few hand-worked outcomes.
void SoakTest::levelsOfTheRules_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("ticked");
    QTest::addColumn<QString>("level");
    QTest::newRow("1/0") << 1 << 0 << "0";
    QTest::newRow("1/1") << 1 << 1 << "";
    QTest::newRow("3/2") << 3 << 2 << "1";
    QTest::newRow("4/3") << 4 << 3 << "2+";
    QTest::newRow("5/8") << 5 << 8 << "";
    QTest::newRow("7/5") << 7 << 5 << "5";
}

void SoakTest::levelsOfTheRules()
{
    QFETCH(int, page);
    QFETCH(int, ticked);
    QFETCH(QString, level);
    QCOMPARE(LevelAfter(page, ticked).value_or(QString()), level);
}

void SoakTest::randomWalk()
{
    bool seeded = false;
    const quint32 seed = qEnvironmentVariable("SOAK_SEED").toUInt(&seeded);
    const quint32 used = seeded ? seed : QRandomGenerator::system()->generate() % 1'000'000;
    bool counted = false;
    const int events = qEnvironmentVariableIntValue("SOAK_EVENTS", &counted);
    qInfo("soak seed %u (replay with SOAK_SEED=%u)", used, used);

    Walk walk(used, counted ? events : 20'000);
    const QString failure = walk.run();
    QVERIFY2(failure.isEmpty(),
             qPrintable(failure + QStringLiteral(" -- replay with SOAK_SEED=%1").arg(used)));
    qInfo("%d results checked (levels %s), %d endings", walk.results(),
          qPrintable(walk.levels().join(' ')), walk.endings());
    QVERIFY(walk.results() > 0);
}

WINDOW_TEST_MAIN(SoakTest)
#include "tst_soak.moc"
