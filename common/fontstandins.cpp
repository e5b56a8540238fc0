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
// the designs' own stand-ins carry them). A new script is a new row (docs/translating.md).
struct ScriptFace
{
    std::array<std::string_view, 8> scripts;
    const char *face;
    // Its letters are shaped only by a face that knows the script (its OpenType tables), and a
    // run of its text is taken whole from the first such face.
    bool shapedByItsFace;
};

constexpr ScriptFace kScriptFaces[] = {
    {{"Latn", "Grek", "Cyrl"}, nullptr, false},
    {{"Arab"}, "DejaVu Sans", false},
    {{"Hans", "Hant", "Hani", "Jpan", "Hira", "Kana", "Kore", "Hang"},
     "WenQuanYi Micro Hei",
     false},
    {{"Deva"}, "Noto Sans Devanagari", true},
    {{"Beng"}, "Noto Sans Bengali", true},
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
