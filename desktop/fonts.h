// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

#include "designs/designs.h"

#include <QFont>

// The fonts of the window designs. Where the system has a family the designs name, the font names
// it; where the system lacks it, the font names the faces that stand in for it in the program's
// language straight away (common/fontstandins.h), as the desktop's set-up also gives them to the
// family (desktop/fontsubstitutes.h). Windows has the designs' families, or its own faces for
// them: there the font names the family.

// A font of the window designs, sized in pixels (a point is 4/3 of a pixel at 96 dpi) so that
// text keeps its proportion to the fixed boxes at any scale.
QFont DesignFont(const char *family, double points, bool bold = false);
QFont DesignFont(const FontDesign &font);

// The font of every control whose design names none.
QFont DefaultFont();

// Matches, opens and draws the fonts that the pages and the result window show and the start
// window does not, with their texts, out of sight, so that the click that opens a page finds
// them ready.
void PrepareLaterFonts();
