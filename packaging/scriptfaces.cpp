// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// Prints the core's table of scripts to faces (common/fontstandins.h) as JSON, for the parts of
// the build that are no C++ (the browser's cuts of the faces, the Windows check's fonts): a new
// script's row in the core needs no edit there.
//   {"latin": [the designs' faces for Latin, Greek and Cyrillic],
//    "scripts": [{"scripts": [ISO 15924 codes], "face": name or null, "shapedByItsFace": bool,
//                 "ranges": [[first, last], ...]}, ...]}

#include "common/fontstandins.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Quoted(std::string_view text)
{
    // The table holds plain ASCII names.
    return "\"" + std::string(text) + "\"";
}

} // namespace

int main()
{
    std::vector<std::string> latin;
    for (const FontStandIn &standIn : AllFontStandIns()) {
        for (const char *face : FontFaces(standIn.family, "Latn")) {
            if (std::find(latin.begin(), latin.end(), face) == latin.end())
                latin.push_back(face);
        }
    }
    std::string json = "{\"latin\": [";
    for (std::size_t i = 0; i < latin.size(); ++i)
        json += (i ? ", " : "") + Quoted(latin[i]);
    json += "],\n \"scripts\": [";
    bool firstRow = true;
    for (const ScriptFace &row : ScriptFaces()) {
        json += firstRow ? "\n  " : ",\n  ";
        firstRow = false;
        json += "{\"scripts\": [";
        bool first = true;
        for (std::string_view script : row.scripts) {
            if (script.empty())
                continue;
            json += (first ? "" : ", ") + Quoted(script);
            first = false;
        }
        json += "], \"face\": " + (row.face ? Quoted(row.face) : std::string("null"));
        json += ", \"shapedByItsFace\": " + std::string(row.shapedByItsFace ? "true" : "false");
        json += ", \"ranges\": [";
        first = true;
        for (const CodeRange &range : row.ranges) {
            if (range.last == 0)
                continue;
            json += (first ? "[" : ", [") + std::to_string(range.first) + ", "
                + std::to_string(range.last) + "]";
            first = false;
        }
        json += "]}";
    }
    json += "]}\n";
    std::fputs(json.c_str(), stdout);
    return 0;
}
