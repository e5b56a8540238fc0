// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

// Keeps what the user aimed at one window from acting in the window that opens in its place.
// Installed once on the application, it sees every click and key as the window system hands it
// to a window, before any control does.
//
// - The second press of a double-click, one that comes within the double-click interval and
//   distance of the press before it, does nothing when it reaches a window other than the one
//   that took the first press, and neither does its release.
// - A key still held down when it reaches a window other than the one that took its press does
//   nothing there until it is really released. The X server repeats a held key as a release
//   and a press with one timestamp; Qt marks the pair as a repeat only when it sees both at
//   once, so the timestamps decide.
// - In the window that took its press, a held Enter or Space presses a button or a tick box
//   once: its repeats do nothing, so that a held Space ticks a box once, not on and off.
void InstallInputGuard();
