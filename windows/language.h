// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>
#include <QString>

// The windows in the first of the locale's languages that the program is translated into, and
// Qt's own texts (the level box's menu) in the same language. The default is the desktop's
// languages in the user's order: LANGUAGE, then LC_ALL, LC_MESSAGES and LANG; English, the
// program's own, counts among them. Any other language, C and POSIX keep the program in English
// throughout, Qt's texts included. Once, after the toolkit has started; returns the language
// chosen ("en" for English chosen before a translation), or an empty string for none.
QString InstallTranslations(const QLocale &locale = QLocale());

// Back to English, for windows built from now on.
void RemoveTranslations();
