// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

#include <span>

// The faces that stand in for a family the window designs name, best first, where the system
// lacks it: Liberation Sans has Arial's metrics, DejaVu Sans was drawn after Verdana's wide
// shapes and carries Arabic, and WenQuanYi Micro Hei carries Chinese. Letters a face lacks come
// from the next. Empty for a family the designs do not name.
std::span<const char *const> FontStandIns(const char *family);

// Every family the designs name, each with its stand-ins.
struct FontStandIn
{
    const char *family;
    std::span<const char *const> faces;
};
std::span<const FontStandIn> AllFontStandIns();
