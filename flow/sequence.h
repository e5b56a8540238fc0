// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

#include "flow/windowops.h"

#include <span>

void StartUp();

// The Click handlers of the buttons that move between windows; the Next buttons hand over
// to EvaluatePage.
void GetStarted();
void Again();
void Exit();

// Which handler runs when which button of which window is clicked.
std::span<const ButtonWiring> ButtonWirings();
