# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
"""What the browser's screen-reader checks share: the built site served on 127.0.0.1, Chromium
and Firefox started on it with profiles of their own, and the page's double-click interval."""

import functools
import http.server
import json
import os
import pathlib
import shutil
import subprocess
import sys
import threading
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "desktop"))
from checks import fail  # noqa: E402

# The page's double-click interval, in milliseconds, as the program is built with it.
DOUBLE_CLICK = json.loads(
    (pathlib.Path(__file__).resolve().parents[1] / "doubleclick.json").read_text())["interval"]

# Firefox's profile settings: nothing on the first start but the page (no new tab page made
# ready in the background either), nothing sent anywhere, and the accessibility tree on whether
# or not a screen reader is running.
FIREFOX_PREFERENCES = {
    "accessibility.force_disabled": -1,
    "app.normandy.enabled": False,
    "app.update.auto": False,
    "app.update.enabled": False,
    "browser.aboutwelcome.enabled": False,
    "browser.ml.chat.enabled": False,
    "browser.newtab.preload": False,
    "browser.newtabpage.enabled": False,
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


# The answers held back until a check lets them go (hold), by the file's path on the site.
HELD = {}


def hold(name):
    """Holds the answer for the site's file NAME back from now until the function that this
    returns is called: what comes before it then comes before the file, however busy the
    machine."""
    released = threading.Event()
    HELD["/" + name] = released
    return released.set


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        # SELF_RATING_HOLD=NAME:SECONDS holds the answer for the site's file NAME back that long,
        # as a slow link or server would, to try what a reader hears when it comes late.
        name, _, seconds = os.environ.get("SELF_RATING_HOLD", "").partition(":")
        if name and self.path.split("?")[0] == "/" + name:
            time.sleep(float(seconds))
        released = HELD.get(self.path.split("?")[0])
        if released:
            released.wait()
        super().do_GET()


def serve(folder):
    """The site on a port of the system's choosing, in a thread of this process."""
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def program(names, variable, setup):
    for name in (os.environ.get(variable), *names):
        if name and shutil.which(name):
            return shutil.which(name)
    fail("%s is missing; run tools/setup %s" % (names[0], setup))


def chromium(url, work, language, environment):
    """Chromium on the page, headed, with its accessibility tree on and a profile of its own
    that offers pages the language and asks nothing on its first start."""
    profile = work / "profile"
    (profile / "Default").mkdir(parents=True)
    (profile / "Default" / "Preferences").write_text(json.dumps(
        {"intl": {"accept_languages": language, "selected_languages": language},
         "translate": {"enabled": False}}))
    (profile / "First Run").write_text("")
    arguments = [program(("chromium", "chromium-browser"), "CHROMIUM", "web"),
                 "--force-renderer-accessibility", "--user-data-dir=%s" % profile,
                 "--lang=%s" % language, "--no-first-run", "--no-default-browser-check",
                 "--disable-gpu", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync",
                 "--disable-features=Translate", "--password-store=basic",
                 "--window-position=0,0", "--window-size=1200,900", "--app=%s" % url]
    # Chromium's sandbox refuses to start as root; the project's users are not root.
    if os.getuid() == 0:
        arguments.append("--no-sandbox")
    with open(work / "chromium.err", "w") as errors:
        return subprocess.Popen(arguments, env=dict(environment, ACCESSIBILITY_ENABLED="1"),
                                stdout=subprocess.DEVNULL, stderr=errors)


def firefox(url, work, language, environment):
    """Firefox on the page, with a profile of its own (FIREFOX_PREFERENCES) that offers pages
    the language first, as a browser set to it does, and its accessibility tree on."""
    profile = work / "profile"
    profile.mkdir()
    preferences = dict(FIREFOX_PREFERENCES, **{"intl.accept_languages": language})
    (profile / "user.js").write_text("".join(
        "user_pref(%s, %s);\n" % (json.dumps(name), json.dumps(value))
        for name, value in sorted(preferences.items())))
    with open(work / "firefox.err", "w") as errors:
        return subprocess.Popen(
            [program(("firefox-esr", "firefox"), "FIREFOX", "web"), "--no-remote",
             "--new-instance", "--profile", str(profile), url],
            env=dict(environment, GNOME_ACCESSIBILITY="1", MOZ_CRASHREPORTER_DISABLE="1"),
            stdout=errors, stderr=subprocess.STDOUT)


def stop(browser, limit):
    """Ends the browser, if it was started and is still running."""
    if browser and browser.poll() is None:
        browser.terminate()
        try:
            browser.wait(timeout=limit)
        except subprocess.TimeoutExpired:
            browser.kill()
            browser.wait()
