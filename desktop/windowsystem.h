// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

// Before the toolkit starts: on a Wayland desktop with XWayland, and unless the user chose a
// window system, use X11, where windows open at their designed places.
void ChooseWindowSystem();
