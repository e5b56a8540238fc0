// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

// Part of the window operations (flow/windowops.h): keeps what the user aimed at one window from
// acting anywhere else. The window operations install it on each window they open; from then on
// it sees every click and key that reaches the window, after the toolkit's own filters (a screen
// reader's bridge among them) and before any control.
//
// - A window that is closed, or closing, takes no input at all: a press, release or key that
//   reaches it late (queued for it before it closed, or sent again by a screen reader's bridge)
//   does nothing, however late it comes.
// - The second press of a double-click, one that comes within the double-click interval and
//   distance of the press before it, does nothing when it reaches a window other than the one
//   that took the first press, and neither does its release.
// - Keys follow the same rule: a key press that comes within the double-click interval after the
//   press (of a key or a mouse button) that opened the current window was aimed at the window
//   before, and does nothing in the new one, nor does its release. Keys pressed after that act
//   at once.
// - A key still held down when it reaches a window other than the one that took its press does
//   nothing there until it is really released. The X server repeats a held key as a release and
//   a press with one timestamp; Qt marks the pair as a repeat only when it sees both at once, so
//   the timestamps decide where there are any.
// - On a button or a tick box, a held Enter or Space presses it once: its repeats do nothing, so
//   that a held Space ticks a box once, not on and off. Elsewhere, as in the level box, held
//   keys repeat as usual.
//
// Times are the events' own timestamps where both events compared carry one, and otherwise the
// moments they arrived: a screen reader's bridge sends keys again without a timestamp.
//
// takesInput tells whether a window is still the open one.
void GuardInput(QWidget *window, bool (*takesInput)(const QWidget *window));
