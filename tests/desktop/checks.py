# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
"""What the Python checks of the real program share, as checks.sh does for the shell checks."""

import sys


def fail(message):
    """Fails the check: the message on the error output, and status 1."""
    print("FAIL: " + message, file=sys.stderr, flush=True)
    sys.exit(1)
