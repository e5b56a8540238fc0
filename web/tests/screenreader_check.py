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
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "desktop"))
import screenreader_check as desktop  # noqa: E402
from checks import fail  # noqa: E402
from screenreader_check import BOXES, LIMIT, Listener, Walk, plain, wait_until  # noqa: E402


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

    def opens(self, key, what, title, description, focus_name, focus_test):
        def window(utterance):
            said = plain(utterance)
            return said.startswith(title) and said.endswith(plain(description))
        heard = self.press(key, what, ("the title %r with %r" % (title, description), window),
                           (focus_name, focus_test))
        time.sleep(1)  # see Walk.opens
        return heard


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
        get_started = walk.text("StartWindow", "Get started")

        # The page as it loads: Orca says the page's title (the start window's) as it finishes
        # loading, and reads the page from the focus, on Get started, as it always does at a load.
        def start_window_heard():
            listener.read()
            heard = [plain(u) for u in listener.heard]
            for index, said in enumerate(heard):
                if start_title in said:
                    return any(u.startswith(get_started) for u in heard[index + 1:])
            return False
        if not wait_until(start_window_heard):
            fail("the start window was not announced with its title and Get started; Orca said "
                 "%r" % listener.heard)
        print("ok: the start window -> %s" % " | ".join(listener.heard), flush=True)
        time.sleep(1)  # as after every window that opens: see Walk.opens

        walk.open_page("Return", 1, "Get started")
        walk.press("space", "page 1, box 1", walk.toggled(True))
        walk.press("Tab", "page 1, box 1", walk.button("ChecklistPage", "Next"))
        for page in range(2, 7):
            walk.open_page("Return", page, "page %d's Next" % (page - 1))
            walk.answer_page(page, BOXES[page - 1])
        walk.open_page("Return", 7, "page 6's Next")
        walk.answer_page(7, desktop.TICKED_ON_PAGE_7)
        walk.result_opens("Return", "4+", "page 7's Next with 4 of 5 ticked")
        walk.open_page("Return", 1, "Again")
        walk.press("Tab", "page 1, box 1", walk.button("ChecklistPage", "Next"))
        walk.result_opens("Return", "0", "page 1's Next with nothing ticked")
        walk.press("Tab", "result window", walk.button("ResultWindow", "Exit"))
        ended = plain(walk.text("BrowserPage", "The program has ended."))
        again = walk.text("BrowserPage", "Start again")
        walk.press("Return", "Exit", ("%r" % ended, lambda u: plain(u).startswith(ended)),
                   ("the link %r" % again, lambda u: plain(u).startswith(again)))

        listener.read()
        named = [u for u in listener.heard if desktop.OBJECT_NAME.search(u)]
        if named:
            fail("Orca said object names: %r" % named)
        print("ok: %d utterances, none naming an object" % len(listener.heard))
        passed = True
    finally:
        if browser and browser.poll() is None:
            browser.terminate()
            try:
                browser.wait(timeout=LIMIT)
            except subprocess.TimeoutExpired:
                browser.kill()
                browser.wait()
        desktop.stop(orca)
        desktop.stop(speech)
        server.shutdown()
        if passed:
            shutil.rmtree(work, ignore_errors=True)
        else:
            print("Orca's log and Chromium's are kept in %s" % work, file=sys.stderr)


if __name__ == "__main__":
    main()
