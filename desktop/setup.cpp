// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "desktop/setup.h"

#include "desktop/accessibility.h"
#include "desktop/fontsubstitutes.h"
#include "desktop/language.h"

#include <QtGlobal>

void SetUpDesktop()
{
    InstallTranslations();
#ifndef Q_OS_WIN
    // Windows has the designs' fonts of its own; elsewhere faces with their metrics stand in.
    InstallFontSubstitutes();
#endif
    InstallAccessibleWindows();
}
