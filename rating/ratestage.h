#pragma once

#include "flow/types.h"

#include <span>

// Runs the level rules for a page just answered. Leaves resultShown at 0 when the next page is
// to follow, or opens the result window with the level and sets resultShown to 1.
void RateStage(const StageNumber &stage, const TickTotal &tickTotal, ResultShown &resultShown);

// Opens the result window, writes the level's label into it and sets resultShown to 1.
void ShowResult(LevelCode levelCode, ResultShown &resultShown);

enum class Condition {
    Equals, // total = first
    Below, // total < first
    FromBelow, // total >= first and total < second
};

inline constexpr LevelCode kReturn = -1; // the action that ends the rules with no result

struct LevelRule
{
    StageNumber stage;
    Condition condition;
    double first;
    double second;
    LevelCode action; // a level code, or kReturn
};

std::span<const LevelRule> LevelRules();
