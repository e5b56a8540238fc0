// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

// From now on every press and key reaches the page's input handling first (web/input.cpp),
// which hands it to the input rules before any control sees it.
void ListenToInput();
