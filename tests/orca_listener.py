#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
"""Runs the Orca screen reader for a test, writing what it says to a log as it says it.

Orca's own command writes its debug log in blocks, looks for every other process named "orca"
of the user (and with --replace kills them), and takes seconds to say goodbye when it ends. This
starts Orca's module directly instead: the log is written line by line, no other process is
looked for or touched, and SIGTERM ends it at once.
Usage: orca_listener.py LOG-FILE SETTINGS-FOLDER (on the session and display of the test)."""

import os
import sys

from orca import debug

log_file, settings_folder = sys.argv[1], sys.argv[2]
debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log_file, "w", buffering=1, encoding="utf-8")

from orca import orca  # noqa: E402  (after the log is set up, as Orca's command does)


def end_at_once(signum, frame):
    debug.debugFile.flush()
    os._exit(0)


# Orca installs its signal handlers when it starts, from these names.
orca.shutdownOnSignal = end_at_once
manager = orca.getSettingsManager()
manager.activate(settings_folder, {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
