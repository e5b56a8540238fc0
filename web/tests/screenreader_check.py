#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
"""Listens to the browser build through the Orca screen reader reading Chromium, as a blind user
does.

The desktop program's Orca check (tests/desktop/screenreader_check.py) lends its machinery:
speech-dispatcher into libao's null output, Orca through orca_listener.py, and the listener that
reads what Orca said from its log as it is said. This serves the built site on 127.0.0.1, opens
it in a headed Chromium with its accessibility tree turned on, and walks through every window by
keyboard alone, as the desktop check does: after each key it waits for what Orca says of its
effect. It fails on a window whose title, description (which window it is, its page number, the
level whole) or focused control is not heard, and on an end of the program that is not told.
Usage: screenreader_check.py SITE-FOLDER TRANSLATIONS-FOLDER LANGUAGE (en or ar); inside
tools/x-session, on a private session bus (dbus-run-session)."""

import functools
import http.server
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "desktop"))
import screenreader_check as desktop  # noqa: E402
from checks import fail  # noqa: E402
from screenreader_check import (BOXES, LIMIT, SPOKEN, Listener, Walk, plain,  # noqa: E402
                                 wait_until)

# The program's double-click interval, in milliseconds: as the desktop's.
DOUBLE_CLICK = 400


def serve(folder):
    """The site on a port of the system's choosing, in a thread of this process."""
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class WebWalk(Walk):
    """The desktop check's walk, with a window told as Chromium tells it: its title, its role and
    its description in one utterance, before the control that has the focus."""

    def window(self, title, description):
        def test(utterance):
            said = plain(utterance)
            return said.startswith(plain(title)) and said.endswith(plain(description))
        return ("the window %r with %r" % (title, description), test)

    def opens(self, key, what, title, description, focus_name, focus_test):
        start = len(self.listener.lines)
        name, test = self.window(title, description)
        heard = self.press(key, what, (name, test), (focus_name, focus_test))
        # Nothing between the echo of the key and the window: no landmark, no "clickable".
        before = next(index for index, said in enumerate(heard) if test(said))
        # Orca logs the echo of a key with a space at its end; what comes before it was still
        # being said of the key before.
        echoes = [index for index, said in enumerate(heard[:before]) if said.endswith(" ")]
        extra = heard[echoes[-1] + 1 if echoes else 0:before]
        if extra:
            fail("%s: %s: Orca said %r before the window" % (what, key, extra))
        self.after_double_click_interval(start)
        return heard

    def after_double_click_interval(self, start):
        """Waits until the double-click interval after the key press that Orca logged first
        after line `start` of its log has passed: the program takes a key that comes within it
        after the key that opened a window as aimed at the window before, and a user who listens
        to the new window presses on later than that. The key's time is the X server's, which
        counts milliseconds on the system's monotonic clock, and the browser gives the page the
        same time; the next key is stamped when it is sent, after this wait."""
        pressed = None
        for index in range(start, len(self.listener.lines)):
            if "type=ATSPI_KEY_PRESSED_EVENT" in self.listener.lines[index]:
                for line in self.listener.lines[index:index + 12]:
                    stamp = re.match(r"\s*timestamp=(\d+)$", line)
                    if stamp:
                        pressed = int(stamp.group(1))
                        break
                break
        if pressed is None:
            fail("Orca logged no time for the key that opened the window")
        # The monotonic clock as the X server reads it may lag by a tick of the coarse clock.
        wait_until(lambda: time.monotonic() * 1000 >= pressed + DOUBLE_CLICK + 20)


# A part of what Orca reads aloud when it reads a page from the top, as it does when a page has
# loaded.
READ_ALOUD = re.compile(r" - WEB SAY ALL: \[.*\] '(.*)' \(\d+-\d+, current: \d+\)$")


READ_TO_THE_END = "WEB: textLines complete"


def said_at_load(lines):
    """What Orca said and read aloud, in order, up to the first key."""
    said = []
    for line in lines:
        if "type=ATSPI_KEY_PRESSED_EVENT" in line:
            break
        for pattern in (SPOKEN, READ_ALOUD):
            match = pattern.search(line)
            if match:
                said.append(match.group(1))
    return said


def stop_browser(browser):
    """Ends the browser, if it was started and is still running."""
    if browser and browser.poll() is None:
        browser.terminate()
        try:
            browser.wait(timeout=LIMIT)
        except subprocess.TimeoutExpired:
            browser.kill()
            browser.wait()


def chromium():
    for name in (os.environ.get("CHROMIUM"), "chromium", "chromium-browser"):
        if name and shutil.which(name):
            return shutil.which(name)
    fail("Chromium is missing; run tools/setup web")


def main():
    site, translations, language = sys.argv[1:4]
    for command in ("speech-dispatcher", "xdotool"):
        if not shutil.which(command):
            fail("%s is missing; run tools/setup test" % command)
    texts, statements = desktop.program_texts(translations, language)

    work = pathlib.Path(tempfile.mkdtemp(prefix="screenreader-web-"))
    home = work / "home"
    home.mkdir()
    environment = dict(os.environ, HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"),
                       XDG_DATA_HOME=str(home / ".local/share"),
                       XDG_CACHE_HOME=str(home / ".cache"), LANG=desktop.DESKTOP[language],
                       LANGUAGE=language)
    for variable in ("LC_ALL", "LC_MESSAGES"):
        environment.pop(variable, None)
    os.environ.clear()
    os.environ.update(environment)
    from orca import object_properties
    states = (object_properties.STATE_NOT_CHECKED, object_properties.STATE_CHECKED)

    # A profile of its own that offers pages the language and asks nothing on its first start.
    profile = work / "profile"
    (profile / "Default").mkdir(parents=True)
    (profile / "Default" / "Preferences").write_text(json.dumps(
        {"intl": {"accept_languages": language, "selected_languages": language},
         "translate": {"enabled": False}}))
    (profile / "First Run").write_text("")

    server = serve(site)
    url = "http://127.0.0.1:%d/" % server.server_address[1]
    speech = orca = browser = None
    passed = False
    log = work / "orca.log"
    listener = Listener(log)
    try:
        speech = desktop.start_speech(work, environment)
        with open(work / "orca.err", "w") as errors:
            orca = subprocess.Popen(
                [str(pathlib.Path(desktop.__file__).with_name("orca_listener.py")), str(log),
                 str(work / "orca")], env=environment, stdout=subprocess.DEVNULL, stderr=errors)
        if not wait_until(lambda: (listener.logged("ORCA: Starting registry")
                                   and desktop.ORCA_EVENTS <= desktop.registered_events())
                          or orca.poll() is not None) or orca.poll() is not None:
            fail("Orca did not start listening (status %r): %s"
                 % (orca.poll(), (work / "orca.err").read_text()))
        print("ok: Orca is listening", flush=True)

        arguments = [chromium(), "--force-renderer-accessibility", "--user-data-dir=%s" % profile,
                     "--lang=%s" % language, "--no-first-run", "--no-default-browser-check",
                     "--disable-gpu", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync",
                     "--disable-features=Translate", "--password-store=basic",
                     "--window-position=0,0", "--window-size=1200,900", "--app=%s" % url]
        # Chromium's sandbox refuses to start as root; the project's users are not root.
        if os.getuid() == 0:
            arguments.append("--no-sandbox")
        with open(work / "chromium.err", "w") as errors:
            browser = subprocess.Popen(arguments, env=dict(environment, ACCESSIBILITY_ENABLED="1"),
                                       stdout=subprocess.DEVNULL, stderr=errors)
        walk = WebWalk(listener, texts, statements, states, {"Orca": orca, "Chromium": browser})
        start_title = walk.text("StartWindow", "Evaluate yourself")

        # The page as it loads: Orca names the browser's window and the page by the page's
        # title, which is the start window's title and what it is ("Evaluate yourself – Start
        # window"), and reads the page from the focus, Get started. A key while it reads would
        # stop it there and move the focus to where it stopped, so the walk goes on once it has
        # read to the end.
        description = plain(walk.text("StartWindow", "Start window"))
        get_started = walk.button("StartWindow", "Get started")[1]

        def start_window_heard():
            listener.read()
            spoken = [plain(said) for said in said_at_load(listener.lines)]
            named = [said for said in spoken if start_title in said
                     and description in said[said.index(start_title) + len(start_title):]]
            return (named and any(get_started(said) for said in spoken)
                    and any(READ_TO_THE_END in line for line in listener.lines))
        if not wait_until(start_window_heard):
            fail("the start window was not announced with its title, what it is and Get "
                 "started; Orca said %r" % said_at_load(listener.lines))
        print("ok: the start window -> %s" % " | ".join(said_at_load(listener.lines)), flush=True)

        # Round the start window's focus order: the banner, the emblems, back to Get started.
        banner = walk.text("StartWindow", "Banner: %1").replace("%1", "SPEAK UP")
        emblem = walk.text("StartWindow", "Emblem")
        walk.press("Tab", "start window", ("the banner", lambda u: plain(u).startswith(banner)))
        walk.press("Tab", "start window", ("the emblem", lambda u: plain(u).startswith(emblem)))
        walk.press("Tab", "start window", ("the emblem", lambda u: plain(u).startswith(emblem)))
        walk.press("Tab", "start window", walk.button("StartWindow", "Get started"))

        # Page 1: its box ticked, cleared and ticked again; Next tells its tool tip.
        walk.open_page("Return", 1, "Get started")
        walk.press("space", "page 1, box 1", walk.toggled(True))
        walk.press("space", "page 1, box 1", walk.toggled(False))
        walk.press("space", "page 1, box 1", walk.toggled(True))
        tip = walk.text("ChecklistPage", "Click me!")
        walk.press("Tab", "page 1, box 1", walk.button("ChecklistPage", "Next"),
                   ("the tool tip %r" % tip, lambda u: plain(u) == plain(tip)))

        # Page 2: every box ticked, with a step back by Shift+Tab to a ticked box on the way.
        walk.open_page("Return", 2, "page 1's Next")
        walk.press("space", "page 2, box 1", walk.toggled(True))
        walk.press("Tab", "page 2, box 1", walk.box(2, 2, False))
        walk.press("space", "page 2, box 2", walk.toggled(True))
        walk.press("Tab", "page 2, box 2", walk.box(2, 3, False))
        walk.press("shift+Tab", "page 2, box 3", walk.box(2, 2, True))
        walk.press("Tab", "page 2, box 2", walk.box(2, 3, False))
        for row in range(3, BOXES[1] + 1):
            walk.press("space", "page 2, box %d" % row, walk.toggled(True))
            walk.press("Tab", "page 2, box %d" % row,
                       walk.box(2, row + 1, False) if row < BOXES[1]
                       else walk.button("ChecklistPage", "Next"))

        # Pages 3 to 6 answered in full, page 7 all but its last statement: level 4+.
        for page in range(3, 7):
            walk.open_page("Return", page, "page %d's Next" % (page - 1))
            walk.answer_page(page, BOXES[page - 1])
        walk.open_page("Return", 7, "page 6's Next")
        walk.answer_page(7, desktop.TICKED_ON_PAGE_7)
        walk.result_opens("Return", "4+", "page 7's Next with 4 of 5 ticked")

        # Again: a new pass on a clear page 1, whose Next with nothing ticked shows level 0, a
        # level without a plus.
        walk.open_page("Return", 1, "Again")
        walk.press("Tab", "page 1, box 1", walk.button("ChecklistPage", "Next"))
        walk.result_opens("Return", "0", "page 1's Next with nothing ticked")
        walk.press("Tab", "result window", walk.button("ResultWindow", "Exit"))

        # Exit: the page says that the program has ended, as its last window, with the focus
        # on the button that starts it again.
        walk.opens("Return", "Exit", walk.text("BrowserPage", "The program has ended."), "",
                   *walk.button("BrowserPage", "Start again"))

        listener.read()
        named = [u for u in listener.heard if desktop.OBJECT_NAME.search(u)]
        if named:
            fail("Orca said object names: %r" % named)
        print("ok: %d utterances, none naming an object" % len(listener.heard))
        passed = True
    finally:
        stop_browser(browser)
        desktop.stop(orca)
        desktop.stop(speech)
        server.shutdown()
        if passed:
            shutil.rmtree(work, ignore_errors=True)
        else:
            print("Orca's log and Chromium's are kept in %s" % work, file=sys.stderr)


if __name__ == "__main__":
    main()
