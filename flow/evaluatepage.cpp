// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "flow/evaluatepage.h"

#include "flow/windowops.h"
#include "rating/ratestage.h"

#include <cstdlib>
#include <iterator>
#include <string>

namespace {

constexpr PageRow kPageTable[] = {
    {1, Window::Form1, StatementsOnPage(1), Window::Form2},
    {2, Window::Form2, StatementsOnPage(2), Window::Form3},
    {3, Window::Form3, StatementsOnPage(3), Window::Form4},
    {4, Window::Form4, StatementsOnPage(4), Window::Form5},
    {5, Window::Form5, StatementsOnPage(5), Window::Form6},
    {6, Window::Form6, StatementsOnPage(6), Window::Form7},
    {7, Window::Form7, StatementsOnPage(7), std::nullopt},
};

// Row k of the table is page Formk with stage k, followed by page k+1 on pages 1 to 6.
constexpr bool EachPageCarriesItsStage()
{
    for (int index = 0; index < std::ssize(kPageTable); ++index) {
        const PageRow &row = kPageTable[index];
        if (row.stage != index + 1 || static_cast<int>(row.page) != row.stage)
            return false;
        const bool last = index + 1 == std::ssize(kPageTable);
        if (last ? row.next.has_value() : static_cast<int>(row.next.value()) != row.stage + 1)
            return false;
    }
    return std::ssize(kPageTable) == std::ssize(kStatementsOnPage);
}
static_assert(EachPageCarriesItsStage());

// A tick box's value goes through its decimal text, so a clear box counts 0 and a ticked one 1.
// The detour changes no value; it is the design's own way of reading a box, kept step for step.
double ValueOf(std::int16_t state)
{
    const std::string text = std::to_string(state);
    return std::strtod(text.c_str(), nullptr);
}

} // namespace

std::span<const PageRow> PageTable()
{
    return kPageTable;
}

void EvaluatePage(StageNumber stage, ResultShown &resultShown)
{
    const PageRow &row = kPageTable[stage - 1];
    const StageNumber stageNumber = row.stage;

    TickTotal tickTotal = 0;
    for (int box = 1; box <= row.tickBoxes; ++box)
        tickTotal = tickTotal + ValueOf(ReadTickBox(row.page, TickBoxName(box)));

    CloseWindow(row.page);
    RateStage(stageNumber, tickTotal, resultShown);

    // The last page always ends on a result, so its flag is never looked at.
    if (row.next && resultShown == 0)
        OpenWindow(*row.next);
}
