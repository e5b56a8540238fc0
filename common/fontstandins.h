// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

// The faces that stand in for a family the window designs name, best first, where the system
// lacks it: Liberation Sans has Arial's metrics, DejaVu Sans was drawn after Verdana's wide
// shapes and carries Arabic, and WenQuanYi Micro Hei carries Chinese. Letters a face lacks come
// from the next. Empty for a family the designs do not name. These serve text in any language.
std::span<const char *const> FontStandIns(const char *family);

// Every family the designs name, each with its stand-ins.
struct FontStandIn
{
    const char *family;
    std::span<const char *const> faces;
};
std::span<const FontStandIn> AllFontStandIns();

// The stand-ins for a family the designs name, best first, where the program speaks a language
// written in the given script (its ISO 15924 code: "Latn", "Cyrl", "Arab", "Hans", "Jpan",
// "Kore", "Deva"): the family's stand-ins for Latin, Greek and Cyrillic, with the one face that
// carries the script's letters among them and no other. Where that face leaves its letters to the
// designs' face (Arabic, Chinese, Japanese, Korean), it comes second, after the first stand-in, so
// that the designs' face still draws the digits, punctuation and line spacing. A script that only
// its own face shapes (Devanagari, whose letters join into conjuncts) has that face first: text of
// that script is taken whole from the first face that can shape it, and no face before it is opened
// in vain. A script the table does not know gets every stand-in. Empty for a family the designs do
// not name.
std::vector<const char *> FontFaces(const char *family, std::string_view script);

// A range of Unicode code points, both ends included.
struct CodeRange
{
    char32_t first = 0;
    char32_t last = 0;
};

// One script, or several that one face carries, of the program's languages (ISO 15924 codes), with
// that face: none where the designs' own stand-ins carry its letters.
struct ScriptFace
{
    std::array<std::string_view, 8> scripts;
    const char *face;
    // Its letters are shaped only by a face that knows the script (its OpenType tables), and a
    // run of its text is taken whole from the first such face.
    bool shapedByItsFace;
    // The characters the face serves for the script: its letters, and the punctuation and
    // joiners its text takes from the same face; unused entries are {0, 0}.
    std::array<CodeRange, 8> ranges;
};
// The core's table of scripts to faces, which FontFaces reads.
std::span<const ScriptFace> ScriptFaces();

// The families a font of the designs names, best first, where the program speaks a language
// written in the given script: where the system has the design's own family, that family,
// followed by its stand-ins (FontFaces) for the letters it lacks; where the system lacks it, the
// stand-ins alone, so that the toolkit goes to them straight away instead of looking through
// every face it knows for the family first. The family alone for a family the designs do not
// name.
std::vector<const char *> FontFamilies(const char *family, std::string_view script,
                                       bool systemHasFamily);
