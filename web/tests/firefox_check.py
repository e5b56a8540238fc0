#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
"""Reads the browser build's windows in Firefox through AT-SPI, as a screen reader does.

Serves the built site on 127.0.0.1, opens it in Firefox with a profile of its own (no first-run
pages, telemetry, updates or default-browser check; accessibility forced on) and walks through
the program by keyboard alone, as the Orca checks do: the start window, pages 1 to 7 with every
box of pages 1 to 6 ticked and four of page 7's, the result 4+, Again, Next on a clear page 1,
the result 0, and Exit. After each key it reads Firefox's tree until the key's effect is there,
and fails on a window whose dialog is not named by its title and described by which window it
is (the result window by its level sentence, the plus in words), on a focus that is not on the
designed control, on a tick box whose state is not the one Space gave it, on a level box that
does not hold the level, and on a page not named by the window open. The texts come from the
catalogues (translations/), as the Orca checks take them.
Usage: firefox_check.py SITE-FOLDER TRANSLATIONS-FOLDER LANGUAGE (en or ar); inside
tools/x-session, on a private session bus (dbus-run-session)."""

import importlib.util
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

HERE = pathlib.Path(__file__).resolve()
sys.path.insert(0, str(HERE.parents[2] / "tests" / "desktop"))
import screenreader_check as desktop  # noqa: E402
from checks import fail  # noqa: E402
from screenreader_check import BOXES, LIMIT, TICKED_ON_PAGE_7, wait_until  # noqa: E402

# The Orca check of the browser build, for its server and the double-click interval.
_spec = importlib.util.spec_from_file_location("web_screenreader_check",
                                               HERE.with_name("screenreader_check.py"))
web = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(web)

import pyatspi  # noqa: E402

# Firefox on a busy machine takes a while to come up with its first page.
START_LIMIT = 3 * LIMIT

# The profile's settings: nothing on the first start but the page, nothing sent anywhere, and
# the accessibility tree on whether or not a screen reader is running.
PREFERENCES = {
    "accessibility.force_disabled": -1,
    "app.normandy.enabled": False,
    "app.update.auto": False,
    "app.update.enabled": False,
    "browser.aboutwelcome.enabled": False,
    "browser.ml.chat.enabled": False,
    "browser.safebrowsing.downloads.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "browser.sessionstore.resume_from_crash": False,
    "browser.shell.checkDefaultBrowser": False,
    "browser.shell.skipDefaultBrowserCheckOnFirstRun": True,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.startup.upgradeDialog.enabled": False,
    "browser.tabs.warnOnClose": False,
    "browser.translations.automaticallyPopup": False,
    "browser.translations.enable": False,
    "datareporting.healthreport.uploadEnabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "datareporting.policy.firstRunURL": "",
    "extensions.update.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "startup.homepage_welcome_url": "",
    "toolkit.startup.max_resumed_crashes": -1,
    "toolkit.telemetry.enabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "toolkit.telemetry.unified": False,
    "trailhead.firstrun.didSeeAboutWelcome": True,
}


def firefox():
    for name in (os.environ.get("FIREFOX"), "firefox-esr", "firefox"):
        if name and shutil.which(name):
            return shutil.which(name)
    fail("Firefox is missing; run tools/setup web")


def application():
    desktop_ = pyatspi.Registry.getDesktop(0)
    for index in range(desktop_.childCount):
        app = desktop_.getChildAtIndex(index)
        if app is not None and app.name == "Firefox":
            return app
    return None


def state(accessible, which):
    return accessible.getState().contains(which)


def shown_document(frame):
    """The document of the tab on show: the one the browser's window says it embeds."""
    for relation in frame.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_EMBEDS:
            return relation.getTarget(0)
    return None


def descendants(accessible):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield child
            yield from descendants(child)


def ancestor(accessible, role):
    while accessible is not None and accessible.getRole() != role:
        accessible = accessible.parent
    return accessible


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


class Seen:
    """What a screen reader finds in Firefox at one moment: the browser's window, the page on
    show, the dialogs in it, the control with the focus, its dialog, and the level box there."""

    def __init__(self):
        self.error = None
        self.active = False
        self.document = self.focus = self.dialog = None
        self.dialogs = []
        self.level = None
        try:
            self.read()
        except Exception as error:  # an object that went while it was being read
            self.error = "%s: %s" % (type(error).__name__, error)

    def read(self):
        app = application()
        if app is None:
            self.error = "no Firefox on the accessibility bus"
            return
        frames = [frame for frame in (app.getChildAtIndex(i) for i in range(app.childCount))
                  if frame is not None and frame.getRole() == pyatspi.ROLE_FRAME]
        if len(frames) != 1:
            self.error = "Firefox shows %d windows" % len(frames)
            return
        self.active = state(frames[0], pyatspi.STATE_ACTIVE)
        document = shown_document(frames[0])
        if document is None:
            self.error = "Firefox's window embeds no document"
            return
        self.document = document.name
        focused = None
        for accessible in descendants(document):
            role = accessible.getRole()
            if role == pyatspi.ROLE_DIALOG:
                self.dialogs.append(accessible.name)
            if focused is None and state(accessible, pyatspi.STATE_FOCUSED):
                focused = accessible
        if focused is None:
            return
        self.focus = (focused.getRole(), focused.name, focused.description,
                      state(focused, pyatspi.STATE_CHECKED))
        self.focus_role = focused.getRoleName()
        dialog = ancestor(focused, pyatspi.ROLE_DIALOG)
        if dialog is None:
            return
        self.dialog = (dialog.name, dialog.description)
        for accessible in descendants(dialog):
            if accessible.getRole() == pyatspi.ROLE_ENTRY:
                self.level = (accessible.name, text_of(accessible))

    def __str__(self):
        if self.error:
            return self.error
        focus = "nothing"
        if self.focus:
            _, name, description, checked = self.focus
            focus = "the %s %r%s%s" % (self.focus_role, name,
                                       " (%r)" % description if description else "",
                                       ", checked" if checked else "")
        return ("the page %r, its dialogs %r, the focus on %s in the dialog %r%s"
                % (self.document, self.dialogs, focus, self.dialog,
                   ", the level box %r" % (self.level,) if self.level else ""))


class Window:
    """What a window is to a screen reader: its dialog's name and description, and the page's
    name while it is open."""

    def __init__(self, title, description, document):
        self.title, self.description, self.document = title, description, document


class Walk:
    def __init__(self, texts, statements, processes):
        self.texts = texts
        self.statements = statements
        self.processes = processes
        self.window = None

    def text(self, context, source):
        return self.texts[(context, source)]

    def await_seen(self, what, test, seconds=LIMIT):
        """Reads the tree until `test` holds of what is seen; fails with what was seen last."""
        seen = [None]

        def holds():
            seen[0] = Seen()
            return test(seen[0])
        if not wait_until(holds, seconds):
            ended = ["%s has ended (status %d)" % (name, process.poll())
                     for name, process in self.processes.items() if process.poll() is not None]
            fail("%s: not seen within %d s; Firefox showed %s%s"
                 % (what, seconds, seen[0], "; " + ", ".join(ended) if ended else ""))
        print("ok: %s: %s" % (what, seen[0]), flush=True)
        return seen[0]

    def on(self, role, name, checked=False, description=None, level=None):
        """A test: the focus is on the control of that role and name, in the open window."""
        window = self.window

        def test(seen):
            if seen.error or not seen.active or not seen.focus:
                return False
            if seen.dialogs != [window.title] or seen.dialog != (window.title,
                                                                 window.description):
                return False
            if seen.document != window.document:
                return False
            focus_role, focus_name, focus_description, focus_checked = seen.focus
            if (focus_role, focus_name, focus_checked) != (role, name, checked):
                return False
            if description is not None and focus_description != description:
                return False
            return level is None or seen.level == (self.text("ResultWindow", "Your level"), level)
        return test

    def key(self, key, what, role, name, **wanted):
        subprocess.run(["xdotool", "key", key], check=True)
        return self.await_seen("%s: %s" % (what, key), self.on(role, name, **wanted))

    def opens(self, key, what, window, role, name, **wanted):
        """A key that opens a window, then a pause as long as the double-click interval: the
        program takes a key that comes within it after the key that opened a window as aimed at
        the window before. The window is seen only once the page has taken the key that opened
        it, so the next key, sent after this pause, comes later than the interval after it."""
        self.window = window
        if key is None:
            self.await_seen(what, self.on(role, name, **wanted), START_LIMIT)
        else:
            self.key(key, what, role, name, **wanted)
        opened = time.monotonic()
        wait_until(lambda: time.monotonic() >= opened + (web.DOUBLE_CLICK + 100) / 1000)

    def page(self, number):
        title = self.text("ChecklistPage", "Evaluate yourself")
        description = self.text("ChecklistPage", "Page %1 of %2").replace(
            "%1", str(number)).replace("%2", str(len(BOXES)))
        return Window(title, description, "%s \u2013 %s" % (title, description))

    def open_page(self, key, number, what):
        self.opens(key, what, self.page(number), pyatspi.ROLE_CHECK_BOX,
                   self.statements[(number, 1)])

    def answer_page(self, number, ticks):
        """Ticks the first `ticks` boxes of the page, with the focus on its first box, each by
        Space and on by Tab, and Tabs on to Next."""
        for row in range(1, BOXES[number - 1] + 1):
            where = "page %d, box %d" % (number, row)
            statement = self.statements[(number, row)]
            if row <= ticks:
                self.key("space", where, pyatspi.ROLE_CHECK_BOX, statement, checked=True)
            if row < BOXES[number - 1]:
                self.key("Tab", where, pyatspi.ROLE_CHECK_BOX, self.statements[(number, row + 1)])
            else:
                self.key("Tab", where, pyatspi.ROLE_PUSH_BUTTON,
                         self.text("ChecklistPage", "Next"))

    def result_opens(self, key, level, what):
        spoken = level
        if level.endswith("+"):
            spoken = self.text("ResultWindow", "%1 plus").replace("%1", level[:-1])
        sentence = self.text(
            "ResultWindow",
            "At the moment you are at level %1 of your foreign language studying.").replace(
                "%1", spoken)
        title = self.text("ResultWindow", "Your result")
        self.opens(key, what, Window(title, sentence, title), pyatspi.ROLE_PUSH_BUTTON,
                   self.text("ResultWindow", "Again"), level=level)


def main():
    site, translations, language = sys.argv[1:4]
    if not shutil.which("xdotool"):
        fail("xdotool is missing; run tools/setup test")
    texts, statements = desktop.program_texts(translations, language)

    work = pathlib.Path(tempfile.mkdtemp(prefix="firefox-"))
    home = work / "home"
    home.mkdir()
    environment = dict(os.environ, HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"),
                       XDG_DATA_HOME=str(home / ".local/share"),
                       XDG_CACHE_HOME=str(home / ".cache"), LANG=desktop.DESKTOP[language],
                       GNOME_ACCESSIBILITY="1", MOZ_CRASHREPORTER_DISABLE="1")
    for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        environment.pop(variable, None)
    profile = work / "profile"
    profile.mkdir()
    # The page is offered the language first, as a browser set to it does.
    preferences = dict(PREFERENCES, **{"intl.accept_languages": language})
    (profile / "user.js").write_text("".join(
        "user_pref(%s, %s);\n" % (json.dumps(name), json.dumps(value))
        for name, value in sorted(preferences.items())))

    server = web.serve(site)
    url = "http://127.0.0.1:%d/" % server.server_address[1]
    browser = None
    passed = False
    try:
        with open(work / "firefox.err", "w") as errors:
            browser = subprocess.Popen(
                [firefox(), "--no-remote", "--new-instance", "--profile", str(profile), url],
                env=environment, stdout=errors, stderr=subprocess.STDOUT)
        walk = Walk(texts, statements, {"Firefox": browser})

        # The start window, once Firefox's window is active and the program has put the focus
        # on Get started: keys before then would reach no window of the program.
        title = walk.text("StartWindow", "Evaluate yourself")
        description = walk.text("StartWindow", "Start window")
        get_started = walk.text("StartWindow", "Get started")
        walk.opens(None, "the start window",
                   Window(title, description, "%s \u2013 %s" % (title, description)),
                   pyatspi.ROLE_PUSH_BUTTON, get_started)

        # Round the start window's focus order: the banner, the emblems, back to Get started.
        banner = walk.text("StartWindow", "Banner: %1").replace("%1", "SPEAK UP")
        emblem = walk.text("StartWindow", "Emblem")
        walk.key("Tab", "start window", pyatspi.ROLE_IMAGE, banner)
        walk.key("Tab", "start window", pyatspi.ROLE_IMAGE, emblem)
        walk.key("Tab", "start window", pyatspi.ROLE_IMAGE, emblem)
        walk.key("Tab", "start window", pyatspi.ROLE_PUSH_BUTTON, get_started)

        # Page 1: its box ticked, cleared and ticked again; Next carries its tool tip.
        walk.open_page("Return", 1, "Get started")
        first = statements[(1, 1)]
        walk.key("space", "page 1, box 1", pyatspi.ROLE_CHECK_BOX, first, checked=True)
        walk.key("space", "page 1, box 1", pyatspi.ROLE_CHECK_BOX, first, checked=False)
        walk.key("space", "page 1, box 1", pyatspi.ROLE_CHECK_BOX, first, checked=True)
        walk.key("Tab", "page 1, box 1", pyatspi.ROLE_PUSH_BUTTON,
                 walk.text("ChecklistPage", "Next"),
                 description=walk.text("ChecklistPage", "Click me!"))

        # Page 2: every box ticked, with a step back by Shift+Tab to a ticked box on the way.
        walk.open_page("Return", 2, "page 1's Next")
        walk.key("space", "page 2, box 1", pyatspi.ROLE_CHECK_BOX, statements[(2, 1)],
                 checked=True)
        walk.key("Tab", "page 2, box 1", pyatspi.ROLE_CHECK_BOX, statements[(2, 2)])
        walk.key("space", "page 2, box 2", pyatspi.ROLE_CHECK_BOX, statements[(2, 2)],
                 checked=True)
        walk.key("Tab", "page 2, box 2", pyatspi.ROLE_CHECK_BOX, statements[(2, 3)])
        walk.key("shift+Tab", "page 2, box 3", pyatspi.ROLE_CHECK_BOX, statements[(2, 2)],
                 checked=True)
        walk.key("Tab", "page 2, box 2", pyatspi.ROLE_CHECK_BOX, statements[(2, 3)])
        for row in range(3, BOXES[1] + 1):
            walk.key("space", "page 2, box %d" % row, pyatspi.ROLE_CHECK_BOX,
                     statements[(2, row)], checked=True)
            if row < BOXES[1]:
                walk.key("Tab", "page 2, box %d" % row, pyatspi.ROLE_CHECK_BOX,
                         statements[(2, row + 1)])
            else:
                walk.key("Tab", "page 2, box %d" % row, pyatspi.ROLE_PUSH_BUTTON,
                         walk.text("ChecklistPage", "Next"))

        # Pages 3 to 6 answered in full, page 7 all but its last statement: level 4+.
        for number in range(3, 7):
            walk.open_page("Return", number, "page %d's Next" % (number - 1))
            walk.answer_page(number, BOXES[number - 1])
        walk.open_page("Return", 7, "page 6's Next")
        walk.answer_page(7, TICKED_ON_PAGE_7)
        walk.result_opens("Return", "4+", "page 7's Next with 4 of 5 ticked")

        # Again: a new pass on a clear page 1, whose Next with nothing ticked shows level 0, a
        # level without a plus.
        walk.open_page("Return", 1, "Again")
        walk.key("Tab", "page 1, box 1", pyatspi.ROLE_PUSH_BUTTON,
                 walk.text("ChecklistPage", "Next"))
        walk.result_opens("Return", "0", "page 1's Next with nothing ticked")
        walk.key("Tab", "result window", pyatspi.ROLE_PUSH_BUTTON,
                 walk.text("ResultWindow", "Exit"), level="0")

        # Exit: the page says that the program has ended, as its last window, with the focus on
        # the button that starts it again.
        ended = walk.text("BrowserPage", "The program has ended.")
        walk.opens("Return", "Exit", Window(ended, "", ended), pyatspi.ROLE_PUSH_BUTTON,
                   walk.text("BrowserPage", "Start again"))
        passed = True
    finally:
        web.stop_browser(browser)
        server.shutdown()
        if passed:
            shutil.rmtree(work, ignore_errors=True)
        else:
            print("Firefox's profile and output are kept in %s" % work, file=sys.stderr)


if __name__ == "__main__":
    main()
