// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>

// The window designs are measured in twips, 1440 to the inch: 15 twips make one logical pixel.
// Every place and size of every window goes through here, so the windows scale as a whole.
inline constexpr int kTwipsPerPixel = 15;

constexpr int Pixels(int twips)
{
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

constexpr QRect Pixels(const QRect &twips)
{
    return QRect(Pixels(twips.x()), Pixels(twips.y()), Pixels(twips.width()),
                 Pixels(twips.height()));
}
