// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

// The numbers that pass between page evaluation and rating.
using StageNumber = std::int16_t; // 1 to 7: the checklist page just answered
using TickTotal = double; // how many of the page's statements are ticked
using LevelCode = std::int16_t; // 0 to 10: the result level, lowest first
using ResultShown = std::int16_t; // 0: the next page follows; 1: the result window is open

// The nine windows, each reached by its fixed name.
enum class Window { Form0, Form1, Form2, Form3, Form4, Form5, Form6, Form7, Form8 };

inline constexpr int kWindowCount = 9;
