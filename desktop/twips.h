// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

#include "designs/designs.h"

#include <QRect>

// The window designs are measured in twips, 1440 to the inch: 15 twips make one logical pixel.
// Every place and size of every window goes through Pixels(), so the windows scale as a whole.

constexpr QRect TwipsRect(const Twips &twips)
{
    return QRect(twips.left, twips.top, twips.width, twips.height);
}

constexpr QRect Pixels(const QRect &twips)
{
    return QRect(Pixels(twips.x()), Pixels(twips.y()), Pixels(twips.width()),
                 Pixels(twips.height()));
}
