// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

#include <span>

// The statements of checklist page 1 to 7, in row order.
std::span<const char *const> PageStatements(int page);
