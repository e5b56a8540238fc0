// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "content/translatable.h"

#include <cstring>

std::string Filled(std::string text, const char *marker, const std::string &value)
{
    const std::size_t length = std::strlen(marker);
    for (std::size_t at = text.find(marker); at != std::string::npos;
         at = text.find(marker, at + value.size())) {
        text.replace(at, length, value);
    }
    return text;
}
