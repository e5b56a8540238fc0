// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "web/language.h"

#include "web/catalogues.h"

#include <emscripten/val.h>

#include <cstring>

namespace {

const Catalogue *g_chosen = nullptr;

// "de-AT" speaks "de"; the program's catalogues are by language alone.
std::string PrimaryLanguage(const std::string &tag)
{
    std::string language = tag.substr(0, tag.find_first_of("-_"));
    for (char &c : language)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return language;
}

} // namespace

std::string ChooseLanguage()
{
    const emscripten::val languages = emscripten::val::global("navigator")["languages"];
    const int count = languages.isUndefined() ? 0 : languages["length"].as<int>();
    for (int index = 0; index < count && !g_chosen; ++index) {
        const std::string language = PrimaryLanguage(languages[index].as<std::string>());
        for (const Catalogue &catalogue : Catalogues()) {
            if (language == catalogue.language) {
                g_chosen = &catalogue;
                break;
            }
        }
    }
    return g_chosen ? g_chosen->language : "en";
}

std::string Translate(const char *context, const char *source)
{
    if (g_chosen) {
        for (const CatalogueMessage &message : g_chosen->messages) {
            if (std::strcmp(message.context, context) == 0
                && std::strcmp(message.source, source) == 0)
                return message.translation;
        }
    }
    return source;
}

bool RightToLeft()
{
    return g_chosen && g_chosen->rightToLeft;
}
