// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "flow/sequence.h"
#include "flow/windowops.h"
#include "flow/windowsystem.h"
#include "windows/accessibility.h"
#include "windows/fonts.h"
#include "windows/language.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Until the program ends; whatever is still open then is let go of without any closing.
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
QtMessageHandler toolkitMessages = nullptr;

void ReportUnreachableDisplay(QtMsgType type, const QMessageLogContext &context,
                              const QString &message)
{
    toolkitMessages(type, context, message);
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
    toolkitMessages = qInstallMessageHandler(ReportUnreachableDisplay);
    QApplication application(argc, arguments);
    qInstallMessageHandler(toolkitMessages);

    InstallTranslations();
#ifndef Q_OS_WIN
    // Windows has the designs' fonts of its own; elsewhere faces with their metrics stand in.
    InstallFontSubstitutes();
#endif
    InstallAccessibleWindows();
    WireButtons(ButtonWirings());

    StartUp();
    return RunEventLoop();
}
