#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
"""The real program on a screen of the given size and scale factor, with a window manager: every
window's frame lies wholly on the screen, at its designed place where it fits there and otherwise
moved up and left just enough, and a pass by mouse alone ticks every box of pages 1 to 7 and
reaches the result window.

Usage (inside tools/x-session --screen WIDTHxHEIGHT): small_screens_x11.py PROGRAM SCALE"""

import os
import subprocess
import sys
import time

from checks import fail

# Where each window's client area was designed to stand, in logical pixels, and the tops of each
# page's rows (a row's tick box is 17 pixels square, 8 from the left).
START = (211, 208, 312, 249)
PAGES = [(34, 38), (48, 38), (63, 38), (78, 54), (93, 54), (108, 54), (123, 69)]
PAGE_SIZE = (459, 480)
RESULT = (137, 69, 312, 213)
ROW_TOPS = [
    [600],
    [480, 1080, 1440, 1800, 2400, 3000, 3360, 3960, 4560, 5160],
    [480, 1080, 1440, 2040, 2640, 3240, 3600, 3960, 4560, 4920, 5760],
    [480, 840, 1440, 1800, 2400, 3000, 3600, 4200, 4800, 5400, 6000, 6600],
    [480, 840, 1440, 2040, 2640, 3240, 3840, 4440],
    [480, 1080],
    [480, 1080, 1680, 2160, 2760],
]
GET_STARTED = (157, 224)
NEXT = (420, 460)



def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def program_windows(pid):
    listing = subprocess.run(["wmctrl", "-lp"], capture_output=True, text=True).stdout
    return [line.split()[0] for line in listing.splitlines()
            if len(line.split()) > 2 and line.split()[2] == str(pid)]


def await_window(pid, previous=None, seconds=60):
    """The program's one window, once it is new and active; a busy machine may take long."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        ids = program_windows(pid)
        if len(ids) == 1 and ids[0] != previous:
            active = subprocess.run(["xdotool", "getactivewindow"], capture_output=True,
                                    text=True).stdout.strip()
            if active and int(active) == int(ids[0], 16):
                return ids[0]
        time.sleep(0.05)
    state = "the program is still running" if os.path.exists("/proc/%d" % pid) \
        and not open("/proc/%d/stat" % pid).read().split(")")[-1].split()[0] == "Z" \
        else "the program has ended"
    fail("no new active window within %d s (windows: %s; %s)"
         % (seconds, program_windows(pid), state))


def client_area(window):
    info = {}
    for line in run("xwininfo", "-id", window).splitlines():
        key, _, value = line.strip().partition(":")
        info[key] = value.strip()
    return (int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"]),
            int(info["Width"]), int(info["Height"]))


def frame_extents(window, seconds=60):
    """Left, right, top and bottom, as the window manager reports them."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        value = run("xprop", "-id", window, "_NET_FRAME_EXTENTS")
        if "=" in value:
            return [int(part) for part in value.split("=")[1].split(",")]
        time.sleep(0.05)
    fail("the window manager reports no frame around window %s" % window)


def check_place(window, design, scale, screen, what):
    """The window's frame on the screen; at its designed place if it fits there, else moved up
    and left just enough, never beyond the top-left corner. Returns the client area."""
    left, right, top, bottom = frame_extents(window)
    want = [round(value * scale) for value in design]
    deadline = time.time() + 60
    while True:
        x, y, width, height = client_area(window)
        if (width, height) != (want[2], want[3]):
            fail("%s is %dx%d, expected %dx%d" % (what, width, height, want[2], want[3]))
        # Where the frame would stand at the designed place, and where it must stand instead.
        frame = [want[0] - left, want[1] - top, want[0] + width + right, want[1] + height + bottom]
        shift_x = min(0, screen[0] - frame[2])
        shift_y = min(0, screen[1] - frame[3])
        shift_x = max(shift_x, -frame[0])
        shift_y = max(shift_y, -frame[1])
        expected = (want[0] + shift_x, want[1] + shift_y)
        # The window moves once the window manager has framed it. Scaling by a fraction rounds:
        # a pixel either way, and the program keeps one logical pixel more from the edges.
        slack = 1 if scale == int(scale) else 3
        if abs(x - expected[0]) <= slack and abs(y - expected[1]) <= slack:
            break
        if time.time() > deadline:
            fail("%s stands at %d,%d, expected %d,%d (frame %s on a %dx%d screen)"
                 % (what, x, y, expected[0], expected[1], (left, right, top, bottom),
                    screen[0], screen[1]))
        time.sleep(0.05)
    if x - left < 0 or y - top < 0 or x + width + right > screen[0] \
            or y + height + bottom > screen[1]:
        fail("%s runs off the screen: client %d,%d %dx%d, frame %s"
             % (what, x, y, width, height, (left, right, top, bottom)))
    moved = "at its designed place" if (shift_x, shift_y) == (0, 0) else \
        "moved by %d,%d" % (shift_x, shift_y)
    print("ok: %s on the screen, %s" % (what, moved))
    return x, y


def click(origin, point, scale):
    subprocess.run(["xdotool", "mousemove", str(origin[0] + round(point[0] * scale)),
                    str(origin[1] + round(point[1] * scale)), "click", "1"], check=True)


def main():
    program, scale = sys.argv[1], float(sys.argv[2])
    geometry = run("xdpyinfo").split("dimensions:")[1].split()[0]
    screen = tuple(int(value) for value in geometry.split("x"))
    env = dict(os.environ, QT_SCALE_FACTOR=sys.argv[2])
    process = subprocess.Popen([program], env=env)
    try:
        window = await_window(process.pid)
        origin = check_place(window, START, scale, screen, "the start window")
        click(origin, GET_STARTED, scale)
        for page, (rows, place) in enumerate(zip(ROW_TOPS, PAGES), start=1):
            window = await_window(process.pid, window)
            origin = check_place(window, place + PAGE_SIZE, scale, screen, "page %d" % page)
            for top in rows:
                click(origin, (16, round(top / 15) + 8), scale)
            click(origin, NEXT, scale)
        window = await_window(process.pid, window)
        if run("xprop", "-id", window, "WM_NAME").split("=", 1)[1].strip() != '"Your result"':
            fail("every box ticked by mouse did not lead to the result window")
        check_place(window, RESULT, scale, screen, "the result window")
        subprocess.run(["wmctrl", "-i", "-c", window], check=True)
        status = process.wait(timeout=60)
        if status != 0:
            fail("the program ended with status %d" % status)
        print("ok: a pass by mouse reached the result on a %dx%d screen at scale %s"
              % (screen[0], screen[1], sys.argv[2]))
    finally:
        if process.poll() is None:
            process.kill()


if __name__ == "__main__":
    main()
