// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

#include "windows/designs.h"

#include <cstddef>
#include <vector>

// Where a window goes on a screen too small for it, and how it is laid out there: the rules of
// the browser's page, in pixels, with no toolkit's types.

// The part of the screen the windows stand in, and whether a finger is its pointer.
struct Viewport
{
    int width;
    int height;
    bool touch;
};

// How far the frame reaches beyond the client area on each side.
struct FrameMargins
{
    int left;
    int top;
    int right;
    int bottom;
};

enum class WindowLayout {
    // The client area at its designed size, every control at its designed place.
    Designed,
    // The client area filling the viewport, its controls where they were.
    Maximised,
    // The frame filling the viewport's width, the controls in rows from the top down, every
    // text and every target large enough for a finger (TouchRows).
    Touch,
};

// A rectangle in pixels: a window's client area, from the viewport's top-left corner.
struct PixelRect
{
    int left;
    int top;
    int width;
    int height;
};

struct Placement
{
    WindowLayout layout;
    // The frame's top-left corner in the viewport.
    int left;
    int top;
};

// The smaller side of a phone's screen is under this many pixels; a tablet's is not.
inline constexpr int kPhoneSide = 600;

// A window is laid out for touch where its frame is wider than the viewport, and on a phone
// (a touch screen whose smaller side is under kPhoneSide) whatever its size; maximised, it fills
// the viewport. Otherwise its client area stands where it is (where it was designed to stand, or
// where the user moved it) if the frame fits there, and is otherwise moved up and left just
// enough, but never beyond the viewport's top-left corner; a frame taller than the viewport
// stands at its top. A window that opens is scrolled to its placement's top.
Placement PlaceWindow(const PixelRect &client, const FrameMargins &frame,
                      const Viewport &viewport, bool maximised);

// The client area of a window as designed, in pixels.
PixelRect DesignedClient(const WindowDesign &design);

// The rows of a window laid out for touch, from the top down, each a list of indices into
// design.controls from the left (from the right where the language runs right to left): the
// controls in order of their designed tops, each joining the row above where its middle lies
// within the height of that row's first control, as a statement joins its tick box.
std::vector<std::vector<std::size_t>> TouchRows(const WindowDesign &design);
