// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "windows/placement.h"

#include <algorithm>
#include <numeric>

// Works out where a window's frame goes in a viewport and, for touch, which controls share a row.
// DesignedClient turns twips into the pixels PlaceWindow takes, while TouchRows compares designed
// twips directly and returns indices into the design. No state is kept between calls.
PixelRect DesignedClient(const WindowDesign &design)
{
    return {Pixels(design.client.left), Pixels(design.client.top), Pixels(design.client.width),
            Pixels(design.client.height)};
}

Placement PlaceWindow(const PixelRect &client, const FrameMargins &frame,
                      const Viewport &viewport, bool maximised)
{
    const int width = client.width + frame.left + frame.right;
    const int height = client.height + frame.top + frame.bottom;
    const bool phone = viewport.touch && std::min(viewport.width, viewport.height) < kPhoneSide;
    if (width > viewport.width || phone)
        return {WindowLayout::Touch, 0, 0};
    if (maximised)
        return {WindowLayout::Maximised, 0, 0};
    int left = client.left - frame.left;
    int top = client.top - frame.top;
    left = std::max(0, std::min(left, viewport.width - width));
    // The outer max wins when the frame is too tall: 700 in a viewport of 600 gives at most -100,
    // then 0.
    top = std::max(0, std::min(top, viewport.height - height));
    return {WindowLayout::Designed, left, top};
}

std::vector<std::vector<std::size_t>> TouchRows(const WindowDesign &design)
{
    const std::vector<ControlDesign> &controls = design.controls;
    std::vector<std::size_t> order(controls.size());
    std::iota(order.begin(), order.end(), std::size_t {0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return controls[a].place.top < controls[b].place.top;
    });
    std::vector<std::vector<std::size_t>> rows;
    for (const std::size_t index : order) {
        const Twips &place = controls[index].place;
        const int middle = place.top + place.height / 2;
        if (!rows.empty()) {
            const Twips &first = controls[rows.back().front()].place;
            // Only the row's first control sets the band: with top 600 and height 300, a middle of
            // 750 joins, but 900 starts a new row.
            if (middle >= first.top && middle < first.top + first.height) {
                rows.back().push_back(index);
                continue;
            }
        }
        rows.push_back({index});
    }
    // Sorted only after grouping, because front() must stay the topmost control while rows are
    // filled.
    for (std::vector<std::size_t> &row : rows)
        std::stable_sort(row.begin(), row.end(), [&](std::size_t a, std::size_t b) {
            return controls[a].place.left < controls[b].place.left;
        });
    return rows;
}
