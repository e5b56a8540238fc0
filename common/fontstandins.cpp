// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "common/fontstandins.h"

#include "designs/designs.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Each family of the designs and its faces for Latin, Greek and Cyrillic, the first of them
// drawn to its metrics.
struct LatinFaces
{
    const char *family;
    std::span<const char *const> faces;
};

constexpr const char *kSans[] = {"Liberation Sans", "DejaVu Sans"};
constexpr const char *kWide[] = {"DejaVu Sans"};

constexpr LatinFaces kLatinFaces[] = {
    {kArial, kSans},
    {kMsSansSerif, kSans},
    {kVerdana, kWide},
};

// The scripts of the program's languages, each with the face that carries its letters (none:
// the designs' own stand-ins carry them) and the characters that face serves. A new script is a
// new row (docs/translating.md); the browser build, the Windows check and the tests read it here.
constexpr ScriptFace kScriptFaces[] = {
    {{"Latn", "Grek", "Cyrl"}, nullptr, false, {}},
    {{"Arab"}, "DejaVu Sans", false, {{{0x0600, 0x06FF}, {0xFB50, 0xFDFF}, {0xFE70, 0xFEFF}}}},
    // CJK punctuation, kana, Hangul, Chinese characters, full-width forms.
    {{"Hans", "Hant", "Hani", "Jpan", "Hira", "Kana", "Kore", "Hang"},
     "WenQuanYi Micro Hei",
     false,
     {{{0x1100, 0x11FF},
       {0x2E80, 0x9FFF},
       {0xA960, 0xA97F},
       {0xAC00, 0xD7FF},
       {0xF900, 0xFAFF},
       {0xFE30, 0xFE4F},
       {0xFF00, 0xFFEF}}}},
    // With the joiners and the dotted circle that shaping their clusters takes.
    {{"Deva"},
     "Noto Sans Devanagari",
     true,
     {{{0x0900, 0x097F}, {0xA8E0, 0xA8FF}, {0x200C, 0x200D}, {0x25CC, 0x25CC}}}},
    // Bengali ends its sentences on Devanagari's danda.
    {{"Beng"},
     "Noto Sans Bengali",
     true,
     {{{0x0964, 0x0965}, {0x0980, 0x09FF}, {0x200C, 0x200D}, {0x25CC, 0x25CC}}}},
};

const LatinFaces *LatinFacesOf(const char *family)
{
    for (const LatinFaces &latin : kLatinFaces) {
        if (std::string_view(latin.family) == family)
            return &latin;
    }
    return nullptr;
}

void Add(std::vector<const char *> &faces, const char *face)
{
    if (std::find_if(faces.begin(), faces.end(),
                     [face](const char *had) { return std::string_view(had) == face; })
        == faces.end())
        faces.push_back(face);
}

// A family's faces for Latin followed by every script's face, for text in any language.
std::vector<const char *> EveryFace(const LatinFaces &latin)
{
    std::vector<const char *> faces(latin.faces.begin(), latin.faces.end());
    for (const ScriptFace &script : kScriptFaces) {
        if (script.face)
            Add(faces, script.face);
    }
    return faces;
}

} // namespace

std::span<const ScriptFace> ScriptFaces()
{
    return kScriptFaces;
}

std::span<const FontStandIn> AllFontStandIns()
{
    static const std::array<std::vector<const char *>, std::size(kLatinFaces)> faces = [] {
        std::array<std::vector<const char *>, std::size(kLatinFaces)> all;
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = EveryFace(kLatinFaces[i]);
        return all;
    }();
    static const std::array<FontStandIn, std::size(kLatinFaces)> standIns = [] {
        std::array<FontStandIn, std::size(kLatinFaces)> all;
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = {kLatinFaces[i].family, faces[i]};
        return all;
    }();
    return standIns;
}

std::span<const char *const> FontStandIns(const char *family)
{
    for (const FontStandIn &standIn : AllFontStandIns()) {
        if (std::string_view(standIn.family) == family)
            return standIn.faces;
    }
    return {};
}

std::vector<const char *> FontFaces(const char *family, std::string_view script)
{
    const LatinFaces *latin = LatinFacesOf(family);
    if (!latin)
        return {};
    const ScriptFace *row = nullptr;
    for (const ScriptFace &candidate : kScriptFaces) {
        if (!script.empty()
            && std::find(candidate.scripts.begin(), candidate.scripts.end(), script)
                != candidate.scripts.end())
            row = &candidate;
    }
    if (!row)
        return EveryFace(*latin);
    std::vector<const char *> faces;
    if (row->face && row->shapedByItsFace)
        faces.push_back(row->face);
    Add(faces, latin->faces.front());
    if (row->face)
        Add(faces, row->face);
    for (const char *face : latin->faces)
        Add(faces, face);
    return faces;
}

std::vector<const char *> FontFamilies(const char *family, std::string_view script,
                                       bool systemHasFamily)
{
    std::vector<const char *> families = FontFaces(family, script);
    if (systemHasFamily || families.empty())
        families.insert(families.begin(), family);
    return families;
}
