// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

// Where a window stands on the area its screen has for windows (the screen without the panels on
// the desktop, the viewport in the browser): where it was designed to stand if it fits there,
// and otherwise moved up and left just enough, but never beyond the area's top-left corner. A
// window wider than the area is, where the layer can, scaled down to the area's width.

struct Area
{
    double left;
    double top;
    double width;
    double height;
};

struct Fitted
{
    double left;
    double top;
    double scale = 1;
};

enum class Scaling { None, DownToWidth };

// The window's place with its frame: window is where the frame was designed to stand.
Fitted FitOnto(const Area &window, const Area &available, Scaling scaling);
