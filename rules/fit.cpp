// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "rules/fit.h"

#include <algorithm>

Fitted FitOnto(const Area &window, const Area &available, Scaling scaling)
{
    Fitted fitted {window.left, window.top, 1};
    if (scaling == Scaling::DownToWidth && window.width > available.width && window.width > 0)
        fitted.scale = available.width / window.width;
    const double width = window.width * fitted.scale;
    const double height = window.height * fitted.scale;
    // Up and left first, then back down and right to the corner: a window larger than the area
    // keeps its title bar and its top-left corner on it.
    fitted.left = std::min(fitted.left, available.left + available.width - width);
    fitted.top = std::min(fitted.top, available.top + available.height - height);
    fitted.left = std::max(fitted.left, available.left);
    fitted.top = std::max(fitted.top, available.top);
    return fitted;
}
