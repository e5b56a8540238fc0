#pragma once

#include "flow/types.h"

#include <optional>
#include <span>

struct PageRow
{
    StageNumber stage;
    Window page;
    int tickBoxes;
    std::optional<Window> next; // opened when no result was shown
};

std::span<const PageRow> PageTable();

// Reads the page's tick boxes, closes it, rates it, and opens the next page unless a result
// window was opened instead.
void EvaluatePage(StageNumber stage, ResultShown &resultShown);

// "Check1" to "Check12".
const char *TickBoxName(int row);
