// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// Which window system the program asks the toolkit for, before the toolkit starts.

#include "desktop/windowsystem.h"

#include <QTest>

// Runs ChooseWindowSystem() under several desktop environments and checks what QT_QPA_PLATFORM
// holds afterwards. choice_data() supplies the rows, and choice() runs once for each: it writes
// three environment variables, makes the call and reads one of them back. The variables belong to
// the whole process, so each row sets or clears all three and nothing is left over from the row
// before.
class WindowSystemTest : public QObject
{
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
};

void WindowSystemTest::choice_data()
{
    QTest::addColumn<QString>("chosen"); // QT_QPA_PLATFORM before; empty: not set
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("x11");
    QTest::addColumn<QString>("used");

    // The one row that expects a change: both displays are offered and nothing was chosen, so an
    // unset variable becomes "xcb".
    QTest::newRow("Wayland desktop with XWayland") << ""
                                                   << "wayland-0"
                                                   << ":0"
                                                   << "xcb";
    QTest::newRow("Wayland desktop without XWayland") << ""
                                                      << "wayland-0"
                                                      << ""
                                                      << "";
    QTest::newRow("X11 desktop") << ""
                                 << ""
                                 << ":0"
                                 << "";
    QTest::newRow("user chose Wayland") << "wayland"
                                        << "wayland-0"
                                        << ":0"
                                        << "wayland";
    QTest::newRow("user chose offscreen") << "offscreen"
                                          << "wayland-0"
                                          << ":0"
                                          << "offscreen";
}

void WindowSystemTest::choice()
{
    QFETCH(QString, chosen);
    QFETCH(QString, wayland);
    QFETCH(QString, x11);
    QFETCH(QString, used);

    // An empty cell removes the variable, because one that is set to nothing still counts as set.
    const auto set = [](const char *name, const QString &value) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value.toUtf8());
    };
    set("QT_QPA_PLATFORM", chosen);
    set("WAYLAND_DISPLAY", wayland);
    set("DISPLAY", x11);

    ChooseWindowSystem();
    // An unset variable reads as a null string, which compares equal to the empty cell.
    QCOMPARE(qEnvironmentVariable("QT_QPA_PLATFORM"), used);
}

// No application object is made, as the toolkit reads the variable while constructing one.
QTEST_APPLESS_MAIN(WindowSystemTest)
#include "tst_windowsystem.moc"
