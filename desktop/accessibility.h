// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

// A plain widget is a "client" area to screen readers; from this call on, the program's windows
// are announced as windows. Once, after the toolkit has started.
void InstallAccessibleWindows();
