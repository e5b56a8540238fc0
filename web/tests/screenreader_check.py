#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
"""Listens to the browser build through the Orca screen reader reading Chromium or Firefox, as a
blind user does.

The desktop program's Orca check (tests/desktop/screenreader_check.py) lends its machinery:
speech-dispatcher into libao's null output, Orca through orca_listener.py, and the listener that
reads what Orca said from its log as it is said. This serves the built site on 127.0.0.1, opens
it in a headed Chromium or Firefox with its accessibility tree turned on (browsers.py), and
makes the keyboard pass of tests/desktop/keyboard_walk.py through every window: after each key
it waits for what Orca says of its effect. It fails on a window whose title, description (which
window it is, its page number, the level whole) or focused control is not heard, on any word
between the key and the window, and on an end of the program that is not told.
With `held` after the browser, the program's WebAssembly is held back until the pass has been
round the start window that the page brings and is back on Get started, as on a slow link: the
page's window is heard and moves the focus alone, and the program takes it over from there.
Usage: screenreader_check.py SITE-FOLDER TRANSLATIONS-FOLDER LANGUAGE (en or ar) [BROWSER
(chromium, the default, or firefox) [held]]; inside tools/x-session, on a private session bus
(dbus-run-session)."""

import html
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time

import browsers
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "desktop"))
import keyboard_walk  # noqa: E402
import screenreader_check as desktop  # noqa: E402
from checks import fail  # noqa: E402
from screenreader_check import LIMIT, SPOKEN, Listener, Walk, plain, wait_until  # noqa: E402

BROWSERS = {"chromium": ("Chromium", browsers.chromium), "firefox": ("Firefox", browsers.firefox)}


class WebWalk(Walk):
    """The desktop check's user, with a window told as Orca tells a browser's: its title, its
    role and its description in one utterance, before the control that has the focus, and the
    end of the program as the page's last window."""

    def window(self, title, description):
        def test(utterance):
            said = plain(utterance)
            return said.startswith(plain(title)) and said.endswith(plain(description))
        return ("the window %r with %r" % (title, description), test)

    # Whether the browser gives the page a key's time as the X server stamped it (Chromium). The
    # times that Firefox gives can run later than the X server's on a busy machine: there the
    # next key waits for the interval from when the window was heard.
    keys_stamped_by_x = True

    def opens(self, key, what, title, description, focus_name, focus_test):
        start = len(self.listener.lines)
        name, test = self.window(title, description)
        heard = self.press(key, what, (name, test), (focus_name, focus_test))
        heard_at = time.monotonic()
        # Nothing between the echo of the key and the window: no landmark, no "clickable".
        before = next(index for index, said in enumerate(heard) if test(said))
        # Orca logs the echo of a key with a space at its end; what comes before it was still
        # being said of the key before.
        echoes = [index for index, said in enumerate(heard[:before]) if said.endswith(" ")]
        extra = heard[echoes[-1] + 1 if echoes else 0:before]
        if extra:
            fail("%s: %s: Orca said %r before the window" % (what, key, extra))
        if self.keys_stamped_by_x:
            self.after_double_click_interval(start)
        else:
            # The page had taken the key before the window was heard, and the next key is
            # stamped no earlier than it is sent.
            wait_until(lambda: time.monotonic() >= heard_at + (browsers.DOUBLE_CLICK + 100) / 1000)
        return heard

    def exit(self, key):
        """Exit: the page says that the program has ended, as its last window, with the focus
        on the button that starts it again."""
        self.opens(key, "Exit", self.texts.text("BrowserDocument", "The program has ended."), "",
                   "the button %r" % self.start_again(),
                   lambda u: plain(u).startswith(self.start_again()))

    # Called once the pass has been round the start window and is back on Get started.
    round_done = None

    def focus(self, key, where, target):
        heard = super().focus(key, where, target)
        if self.round_done and key == "Tab" and target == keyboard_walk.GET_STARTED:
            self.round_done()
            self.round_done = None
        return heard

    def start_again(self):
        return self.texts.text("BrowserDocument", "Start again")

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
        wait_until(lambda: time.monotonic() * 1000 >= pressed + browsers.DOUBLE_CLICK + 20)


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


def main():
    site, translations, language = sys.argv[1:4]
    name, start_browser = BROWSERS[sys.argv[4] if len(sys.argv) > 4 else "chromium"]
    held = sys.argv[5:] == ["held"]
    for command in ("speech-dispatcher", "xdotool"):
        if not shutil.which(command):
            fail("%s is missing; run tools/setup test" % command)
    texts = keyboard_walk.Texts(translations, language)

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

    server = browsers.serve(site)
    release = browsers.hold("self-rating.wasm") if held else None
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

        browser = start_browser(url, work, language, environment)
        walk = WebWalk(listener, texts, states, {"Orca": orca, name: browser})
        walk.keys_stamped_by_x = name == "Chromium"
        walk.round_done = release
        start_title = texts.title(0)

        # The page as it loads: Orca names the browser's window and the page by the page's
        # title, which is the start window's title and what it is ("Evaluate yourself – Start
        # window"), and reads the page from the focus, Get started, or from its top. A key while
        # it reads would stop it there and move the focus to where it stopped, so the walk goes
        # on once it has read to the end.
        description = plain(texts.start_description())
        get_started = walk.heard_as(keyboard_walk.GET_STARTED)[1]

        def start_window_heard():
            listener.read()
            spoken = [plain(said) for said in said_at_load(listener.lines)]
            named = [said for said in spoken if start_title in said
                     and description in said[said.index(start_title) + len(start_title):]]
            return (named and any(get_started(said) for said in spoken)
                    and any(READ_TO_THE_END in line for line in listener.lines))
        # Firefox on a busy machine takes a while to come up with its first page.
        if not wait_until(start_window_heard, 3 * LIMIT):
            fail("the start window was not announced with its title, what it is and Get "
                 "started; Orca said %r" % said_at_load(listener.lines))
        print("ok: the start window -> %s" % " | ".join(said_at_load(listener.lines)), flush=True)
        # In another language the page is never named in English, however late the program
        # comes: the name that index.html brings is English.
        english = plain(html.unescape(re.search(
            r'data-title="([^"]*)"', (pathlib.Path(site) / "index.html").read_text()).group(1)))
        at_load = said_at_load(listener.lines)
        if language != "en" and any(english in plain(said) for said in at_load):
            fail("Orca named the page in English: %r" % at_load)

        keyboard_walk.keyboard_pass(walk, texts)

        listener.read()
        named = [u for u in listener.heard if desktop.OBJECT_NAME.search(u)]
        if named:
            fail("Orca said object names: %r" % named)
        print("ok: %d utterances, none naming an object" % len(listener.heard))
        passed = True
    finally:
        if release:
            release()
        browsers.stop(browser, LIMIT)
        desktop.stop(orca)
        desktop.stop(speech)
        server.shutdown()
        if passed:
            shutil.rmtree(work, ignore_errors=True)
        else:
            print("Orca's log and %s's are kept in %s" % (name, work), file=sys.stderr)


if __name__ == "__main__":
    main()
