// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "web/language.h"

#include "web/catalogues.h"

#include <emscripten/val.h>

#include <cstring>

namespace {

const Catalogue *chosen = nullptr;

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
    for (int index = 0; index < count && !chosen; ++index) {
        const std::string language = PrimaryLanguage(languages[index].as<std::string>());
        for (const Catalogue &catalogue : Catalogues()) {
            if (language == catalogue.language) {
                chosen = &catalogue;
                break;
            }
        }
    }
    return chosen ? chosen->language : "en";
}

std::string Translate(const char *context, const char *source)
{
    if (chosen) {
        for (const CatalogueMessage &message : chosen->messages) {
            if (std::strcmp(message.context, context) == 0
                && std::strcmp(message.source, source) == 0)
                return message.translation;
        }
    }
    return source;
}

bool RightToLeft()
{
    return chosen && chosen->rightToLeft;
}
