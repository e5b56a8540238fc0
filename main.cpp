// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "flow/sequence.h"
#include "flow/windowops.h"

#include <QApplication>

int main(int, char *argv[])
{
    ChooseWindowSystem();
    // The program takes no command line: the toolkit sees the program's name alone.
    int argc = 1;
    char *arguments[] = {argv[0], nullptr};
    QApplication application(argc, arguments);
    WireButtons(ButtonWirings());
    StartUp();
    return RunEventLoop();
}
