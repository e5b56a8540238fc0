// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "rating/ratestage.h"

#include "flow/windowops.h"
#include "rating/levellabels.h"

namespace {

enum class Condition {
    Equals, // total = first
    Below, // total < first
    FromBelow, // total >= first and total < second
};
using enum Condition;

constexpr LevelCode kReturn = -1; // the action that ends the rules with no result

struct LevelRule
{
    StageNumber stage;
    Condition condition;
    double first;
    double second;
    LevelCode action; // a level code, or kReturn
};

// Tried in this order; a rule with a level fires and testing goes on, a return rule stops.
constexpr LevelRule kLevelRules[] = {
    {1, Equals, 0, 0, 0},  {2, Below, 10, 0, 1},       {2, Equals, 10, 0, kReturn},
    {3, Below, 3, 0, 2},   {3, FromBelow, 3, 11, 3},   {3, Equals, 11, 0, kReturn},
    {4, Below, 3, 0, 4},   {4, FromBelow, 3, 12, 5},   {4, Equals, 12, 0, kReturn},
    {5, Below, 3, 0, 6},   {5, FromBelow, 3, 8, 7},    {5, Equals, 8, 0, kReturn},
    {6, Below, 2, 0, 8},   {6, Equals, 2, 0, kReturn}, {7, Below, 5, 0, 9},
    {7, Equals, 5, 0, 10},
};

bool Holds(const LevelRule &rule, double total)
{
    switch (rule.condition) {
    case Equals:
        return total == rule.first;
    case Below:
        return total < rule.first;
    case FromBelow:
        return total >= rule.first && total < rule.second;
    }
    return false;
}

} // namespace

void RateStage(const StageNumber &stage, const TickTotal &tickTotal, ResultShown &resultShown)
{
    resultShown = 0;
    for (const LevelRule &rule : kLevelRules) {
        if (stage != rule.stage || !Holds(rule, tickTotal))
            continue;
        if (rule.action == kReturn)
            return;
        ShowResult(rule.action, resultShown);
    }
}

void ShowResult(LevelCode levelCode, ResultShown &resultShown)
{
    OpenWindow(Window::Form8);
    for (LevelCode code = kLowestLevel; code <= kHighestLevel; ++code) {
        if (levelCode == code)
            SetText(Window::Form8, "Text1", LevelLabels()[code]);
    }
    resultShown = 1;
}
