#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
"""Listens to the real program through the Orca screen reader, as a blind user does.

Starts speech-dispatcher (espeak-ng into libao's null output: no sound device is needed), Orca
(through orca_listener.py, which logs every utterance as it is spoken) and then the program, all
in the given language. Walks through every window by keyboard alone and, after each key, waits
for what Orca says of its effect before the next key, as a user who listens does. It checks what
a blind user must hear: each window's title and which window it is, each statement with its
state, the new state after Space, the level whole (its plus in words) as the result window
opens, and never a control's object name. A key after which Orca never tells its effect is a
key that did nothing: the test fails there and says what was heard instead.
The program's texts come from the catalogues (translations/); Orca's own words (role and state
names) are left to Orca, save the tick box states, taken from Orca's own catalogue.
Usage: screenreader_check.py PATH-TO-self-rating TRANSLATIONS-FOLDER LANGUAGE (en or ar);
inside tools/x-session, on a private session bus (dbus-run-session)."""

import os
import pathlib
import re
import importlib.util
import json
import shutil
import subprocess
import sys
import tempfile
import time

from checks import fail

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "translations"))
import catalogues  # noqa: E402  the one reader of the catalogues

# Limits are generous, for a loaded machine; every wait ends as soon as its condition holds.
LIMIT = 60
# The desktop's language setting for each language the walk runs in.
DESKTOP = {"en": "en_US.UTF-8", "ar": "ar_EG.UTF-8", "it": "it_IT.UTF-8", "pl": "pl_PL.UTF-8",
           "ru": "ru_RU.UTF-8"}
# How many statements each page holds, from the tests' record of the design, and how many of
# page 7's the walk ticks.
DESIGN = json.loads((pathlib.Path(__file__).resolve().parents[1] / "design.json").read_text())
BOXES = [len(window["rows"]) for window in DESIGN["windows"][1:8]]
TICKED_ON_PAGE_7 = 4
# The object names of the windows and controls, which a user must never hear.
OBJECT_NAME = re.compile(r"\b(Form|Check|Cmd|Command|Label|Text|Picture)\d+\b")
# A line of Orca's log that says what it spoke, with the voice it spoke it in.
SPOKEN = re.compile(r" - SPEECH OUTPUT: '(.*?)'(?: voice=\S+)? ?(\{[^{}]*\})?$")



def wait_until(condition, seconds=LIMIT):
    deadline = time.monotonic() + seconds
    while True:
        result = condition()
        if result or time.monotonic() >= deadline:
            return result
        time.sleep(0.05)


def program_texts(folder, language):
    """The program's texts in the language, by (context, English text), and the statements of
    each page in row order, as the catalogues' translator notes place them ("Page 2, row 3: ...").
    English is the source language: its texts are the sources of any catalogue."""
    texts, statements = {}, {}
    for message in catalogues.catalogue("ar" if language == "en" else language, folder).messages:
        name, source = message.context, message.source
        text = source if language == "en" else message.translation
        texts[(name, source)] = text
        place = re.match(r"Page (\d+), row (\d+):", message.comment)
        if name == "ChecklistPage" and place:
            statements[(int(place.group(1)), int(place.group(2)))] = text
    return texts, statements


def plain(utterance):
    """An utterance without the full stop that Orca puts at the end of each part."""
    return utterance.strip().rstrip(".").strip()


class Listener:
    """What Orca has said, read from its log as it grows."""

    def __init__(self, log):
        self.log = log
        self.offset = 0
        self.rest = ""
        self.lines = []
        self.heard = []

    def read(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as file:
                file.seek(self.offset)
                chunk = file.read()
                self.offset = file.tell()
        except FileNotFoundError:
            return
        text = self.rest + chunk
        lines = text.split("\n")
        self.rest = lines.pop()
        for line in lines:
            self.lines.append(line)
            spoken = SPOKEN.search(line)
            if spoken:
                self.heard.append(spoken.group(1))

    def logged(self, text):
        self.read()
        return any(text in line for line in self.lines)


class Walk:
    def __init__(self, listener, texts, statements, states, processes):
        self.listener = listener
        self.processes = processes
        self.texts = texts
        self.statements = statements
        self.not_checked, self.checked = states

    def text(self, context, source):
        return self.texts[(context, source)]

    def press(self, key, what, *wanted):
        """Sends one key and waits until Orca has said, in this order, what each of the wanted
        (name, test) pairs describes. Returns the utterances heard after the key."""
        self.listener.read()
        start = len(self.listener.heard)
        subprocess.run(["xdotool", "key", key], check=True)

        def matched():
            self.listener.read()
            heard = self.listener.heard[start:]
            position = 0
            for _, test in wanted:
                while position < len(heard) and not test(heard[position]):
                    position += 1
                if position == len(heard):
                    return None
                position += 1
            return heard

        heard = wait_until(matched)
        if not heard:
            self.listener.read()
            missing = [name for name, _ in wanted]
            ended = ["%s has ended (status %d)" % (name, process.poll())
                     for name, process in self.processes.items() if process.poll() is not None]
            fail("%s: %s did nothing that Orca told within %d s; it was to say %s, and said "
                 "only %r%s" % (what, key, LIMIT, " then ".join(missing),
                                self.listener.heard[start:],
                                "; " + ", ".join(ended) if ended else ""))
        print("ok: %s: %s -> %s" % (what, key, " | ".join(heard)), flush=True)
        return heard

    def opens(self, key, what, title, description, focus_name, focus_test):
        """A key that opens a window: its title, what the window is, and its focused control."""
        heard = self.press(key, what,
                           ("the title %r" % title, lambda u: plain(u).startswith(title)),
                           ("%r" % description, lambda u: plain(u) == plain(description)),
                           (focus_name, focus_test))
        # The program takes a key that comes within the double-click interval after the key that
        # opened a window as aimed at the window before; a user who listens to the new window
        # presses on later than that. The window has been heard, so it is open: give the next key
        # a clear second after it.
        time.sleep(1)
        return heard

    def box(self, page, row, ticked):
        statement = self.statements[(page, row)]
        state = self.checked if ticked else self.not_checked

        def test(utterance):
            said = plain(utterance)
            return said.startswith(plain(statement)) and self.state_of(said) == state
        return ("page %d's statement %d, %s" % (page, row, state), test)

    def state_of(self, said):
        if said.endswith(plain(self.not_checked)):
            return self.not_checked
        if said.endswith(plain(self.checked)):
            return self.checked
        return None

    def toggled(self, ticked):
        state = self.checked if ticked else self.not_checked
        return ("%r" % state, lambda u: plain(u) == plain(state))

    def button(self, context, caption):
        name = self.text(context, caption)
        return ("the button %r" % name, lambda u: plain(u).startswith(name))

    def open_page(self, key, page, what):
        title = self.text("ChecklistPage", "Evaluate yourself")
        description = self.text("ChecklistPage", "Page %1 of %2").replace(
            "%1", str(page)).replace("%2", str(len(BOXES)))
        name, test = self.box(page, 1, False)
        self.opens(key, what, title, description, name, test)

    def answer_page(self, page, ticks):
        """Ticks the first `ticks` boxes of the page, with the focus on its first box, each by
        Space and on by Tab, and Tabs on to Next."""
        boxes = BOXES[page - 1]
        for row in range(1, boxes + 1):
            where = "page %d, box %d" % (page, row)
            if row <= ticks:
                self.press("space", where, self.toggled(True))
            if row < boxes:
                self.press("Tab", where, self.box(page, row + 1, False))
            else:
                self.press("Tab", where, self.button("ChecklistPage", "Next"))

    def result_opens(self, key, level, what):
        spoken = level
        if level.endswith("+"):
            spoken = self.text("ResultWindow", "%1 plus").replace("%1", level[:-1])
        sentence = self.text(
            "ResultWindow",
            "At the moment you are at level %1 of your foreign language studying.").replace(
                "%1", spoken)
        name, test = self.button("ResultWindow", "Again")
        self.opens(key, what, self.text("ResultWindow", "Your result"), sentence, name, test)


# The events that Orca must be listening for before the program starts: the program's toolkit
# (Qt 6.4) learns from the accessibility registry as it joins which events anyone listens for,
# sends only those, and does not hear of listeners that come later. Orca's requests reach the
# registry some time after Orca has made them.
ORCA_EVENTS = {"Window:Activate:", "Focus::", "Object:StateChanged:Focused",
               "Object:StateChanged:Checked"}


def registered_events():
    """The events that listeners have asked the accessibility registry for."""
    from gi.repository import Gio, GLib
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1,
                                None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    try:
        reply = bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                              "org.a11y.atspi.Registry", "GetRegisteredEvents", None, None,
                              Gio.DBusCallFlags.NONE, -1, None)
        return {event for _, event in reply.unpack()[0]}
    finally:
        bus.close_sync(None)


def start_speech(work, environment):
    """Speech-dispatcher on a socket of its own, speaking through espeak-ng into libao's null
    output, so that no sound device is needed; Orca is sent to it by SPEECHD_ADDRESS. It ends
    at once where the desktop's language has no locale installed, and it speaks whatever
    language it is asked to, so it runs in the C locale."""
    config = work / "speech-dispatcher"
    config.mkdir()
    (config / "speechd.conf").write_text(
        'AudioOutputMethod "libao"\nDefaultModule espeak-ng\n'
        'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n')
    (pathlib.Path(environment["HOME"]) / ".libao").write_text("default_driver=null\n")
    socket = work / "speechd.sock"
    with open(work / "speechd.err", "w") as errors:
        server = subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", str(config),
             "--log-dir", str(work), "--communication-method", "unix_socket",
             "--socket-path", str(socket), "--pid-file", str(work / "speechd.pid")],
            env=dict(environment, LANG="C.UTF-8"), stdout=subprocess.DEVNULL, stderr=errors)
    if not wait_until(lambda: socket.exists() or server.poll() is not None) or not socket.exists():
        fail("speech-dispatcher did not start (status %r): %s"
             % (server.poll(), (work / "speechd.err").read_text()[-2000:]))
    environment["SPEECHD_ADDRESS"] = "unix_socket:%s" % socket
    return server


def stop(process):
    if process and process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=LIMIT)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def main():
    program, translations, language = sys.argv[1:4]
    for command in ("speech-dispatcher", "xdotool"):
        if not shutil.which(command):
            fail("%s is missing; run tools/setup test" % command)
    if not importlib.util.find_spec("orca"):
        fail("Orca is missing; run tools/setup test")
    texts, statements = program_texts(translations, language)

    work = pathlib.Path(tempfile.mkdtemp(prefix="screenreader-"))
    home = work / "home"
    home.mkdir()
    # Orca's settings, speech-dispatcher's and libao's stay in the private folder, and the
    # program and Orca run in the desktop's language.
    environment = dict(os.environ, HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"),
                       XDG_DATA_HOME=str(home / ".local/share"),
                       XDG_CACHE_HOME=str(home / ".cache"), LANG=DESKTOP[language])
    for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        environment.pop(variable, None)

    # The tick box states as Orca says them in this language, from its own catalogue.
    os.environ.clear()
    os.environ.update(environment)
    from orca import object_properties
    states = (object_properties.STATE_NOT_CHECKED, object_properties.STATE_CHECKED)

    speech = orca = process = None
    passed = False
    log = work / "orca.log"
    listener = Listener(log)
    try:
        speech = start_speech(work, environment)
        with open(work / "orca.err", "w") as errors:
            orca = subprocess.Popen(
                [str(pathlib.Path(__file__).with_name("orca_listener.py")), str(log),
                 str(work / "orca")], env=environment, stdout=subprocess.DEVNULL, stderr=errors)
        if not wait_until(lambda: (listener.logged("ORCA: Starting registry")
                                   and ORCA_EVENTS <= registered_events())
                          or orca.poll() is not None) or orca.poll() is not None:
            fail("Orca did not start listening (status %r, listening for %r): %s"
                 % (orca.poll(), sorted(registered_events()), (work / "orca.err").read_text()))
        print("ok: Orca is listening", flush=True)

        process = subprocess.Popen([program], env=environment)
        walk = Walk(listener, texts, statements, states, {"Orca": orca, "the program": process})
        start_title = walk.text("StartWindow", "Evaluate yourself")

        # The start window, as the program opens it.
        def start_window_heard():
            listener.read()
            heard = [plain(u) for u in listener.heard]
            for index, said in enumerate(heard):
                if said.startswith(start_title) and heard[index + 1:index + 2] == [
                        plain(walk.text("StartWindow", "Start window"))]:
                    return any(u.startswith(walk.text("StartWindow", "Get started"))
                               for u in heard[index + 2:])
            return False
        if not wait_until(start_window_heard):
            fail("the start window was not announced with its title, what it is and Get "
                 "started; Orca said %r" % listener.heard)
        print("ok: the start window -> %s" % " | ".join(listener.heard), flush=True)
        time.sleep(1)  # as after every window that opens: see Walk.opens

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
        walk.answer_page(7, TICKED_ON_PAGE_7)
        walk.result_opens("Return", "4+", "page 7's Next with 4 of 5 ticked")

        # Again: a new pass on a clear page 1, whose Next with nothing ticked shows level 0, a
        # level without a plus.
        walk.open_page("Return", 1, "Again")
        walk.press("Tab", "page 1, box 1", walk.button("ChecklistPage", "Next"))
        walk.result_opens("Return", "0", "page 1's Next with nothing ticked")
        walk.press("Tab", "result window", walk.button("ResultWindow", "Exit"))
        subprocess.run(["xdotool", "key", "Return"], check=True)
        try:
            status = process.wait(timeout=LIMIT)
        except subprocess.TimeoutExpired:
            fail("Exit: the program is still running %d s after Return on Exit" % LIMIT)
        if status != 0:
            fail("Exit: the program ended with status %d" % status)
        print("ok: Exit ended the program", flush=True)

        listener.read()
        named = [u for u in listener.heard if OBJECT_NAME.search(u)]
        if named:
            fail("Orca said object names: %r" % named)
        print("ok: %d utterances, none naming an object" % len(listener.heard))
        passed = True
    finally:
        if process and process.poll() is None:
            process.kill()
            process.wait()
        stop(orca)
        stop(speech)
        if passed:
            shutil.rmtree(work, ignore_errors=True)
        else:
            print("Orca's log and the speech logs are kept in %s" % work, file=sys.stderr)


if __name__ == "__main__":
    main()
