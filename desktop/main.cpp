// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "desktop/setup.h"
#include "desktop/windowsystem.h"
#include "flow/sequence.h"
#include "flow/windowops.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Until the program ends. Exit ends it at once, as the result window's design asks, with that
// window still open: nothing closes it. Whatever is open then is destroyed here, after the loop
// and before the toolkit goes, without being closed, so that no window outlives the toolkit.
int RunEventLoop()
{
    const int status = QApplication::exec();
    DestroyWindows();
    return status;
}

// Without a display, or with one that refuses the connection, the toolkit cannot start: it
// reports why and then aborts as if the program had crashed. Keep its report, say plainly what is
// missing, and end with status 1 instead. A display that takes the connection but never answers
// (a server that hangs, or a stale socket) cannot be told apart from a slow one: the toolkit
// waits for it without a limit, and so does the program.
QtMessageHandler g_toolkitMessages = nullptr;

void ReportUnreachableDisplay(QtMsgType type, const QMessageLogContext &context,
                              const QString &message)
{
    g_toolkitMessages(type, context, message);
    if (type == QtFatalMsg) {
        std::fputs("self-rating needs a graphical desktop session, and none could be reached.\n",
                   stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace

int main(int, char *argv[])
{
#ifndef Q_OS_WIN
    ChooseWindowSystem();
#endif
    // The program takes no command line: the toolkit sees the program's name alone.
    int argc = 1;
    char *arguments[] = {argv[0], nullptr};
    g_toolkitMessages = qInstallMessageHandler(ReportUnreachableDisplay);
    QApplication application(argc, arguments);
    qInstallMessageHandler(g_toolkitMessages);

    SetUpDesktop();
    WireButtons(ButtonWirings());

    StartUp();
    return RunEventLoop();
}
