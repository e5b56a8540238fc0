// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

// Marks a source text of a translation context for lupdate and leaves it as it is, as Qt's macro
// of the same name does, for the tables that the browser's build reads without Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
