// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "rating/levellabels.h"

namespace {

constexpr const char *kLevelLabels[] = {
    "0", "0+", "1", "1+", "2", "2+", "3", "3+", "4", "4+", "5",
};

static_assert(std::size(kLevelLabels) == kHighestLevel - kLowestLevel + 1);

} // namespace

std::span<const char *const> LevelLabels()
{
    return kLevelLabels;
}
