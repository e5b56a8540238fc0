// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>
#include <QString>

// The desktop's languages in the user's order: LANGUAGE, then LC_ALL, LC_MESSAGES and LANG. As
// the C library does, LANGUAGE counts only where the messages locale (LC_ALL, else LC_MESSAGES,
// else LANG) is not C or POSIX: such a desktop asks for no language at all. On Windows, the
// user's own settings.
QLocale DesktopLocale();

// The windows in the first of the locale's languages that the program is translated into, and
// Qt's own texts (the level box's menu) in the same language. English, the program's own, counts
// among them. Any other language, C and POSIX keep the program in English throughout, Qt's texts
// included. Once, after the toolkit has started; returns the language chosen ("en" for English
// chosen before a translation), or an empty string for none.
QString InstallTranslations(const QLocale &locale = DesktopLocale());

// Back to English, for windows built from now on.
void RemoveTranslations();
