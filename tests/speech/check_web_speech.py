#!/usr/bin/python3
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

"""Listens to the program's page with Orca in Firefox ESR and in Chromium,
as a blind student would use it: keyboard only, on the same private session
as the desktop check (orca_session.py: a virtual X server with openbox, the
accessibility bus, Orca's debug log). Each step sends keys and compares
everything Orca speaks with the lines expected, in order; Orca's echo of the
keys is left out. A browser words some things otherwise than Qt does (an
"entry" where Qt has a "text"), so each has its table, written from what a
student is to hear.

    check_web_speech.py PAGE                       # both browsers
    check_web_speech.py PAGE --browser chromium    # one
    check_web_speech.py PAGE --browser firefox --listen KEY...   # prints what each key is heard as

PAGE is the one-file page (build/web/slopometer.html). With
SLOPOMETER_ORCA_LOG=FILE, Orca's debug log of the last session is kept."""

import argparse
import json
import os
import re
import subprocess
import sys

from braille_display import NoDisplay
from check_speech import (Either, ReadyForKeys, difference, heard_after, item, start_session, wording, PARALLEL,
                          PERPEND, SELECT, PARALLEL_TEXT, NOT_PARALLEL_TEXT, PERPENDICULAR_TEXT, CAUTION_TEXT,
                          PARALLEL_HELP, PERPEND_HELP, DIVISION_TEXT, GIVE_UP_AFTER, TIP)
from orca_session import poll, reap_orphans_here

PAGE_TITLE = "Slopometer"


# The browser's window, the same size wherever the check runs (the page
# lays its windows out to the viewport).
WINDOW_WIDTH, WINDOW_HEIGHT = 1024, 768


class Browser:
    """How a browser is started in a session: with a profile of its own in a
    new folder, so that nothing of the machine's (its users' profiles, a
    browser already running) has a say, and nothing asks anything first."""

    def __init__(self, name, window):
        self.name = name
        self.window = window  # the name of its top-level window, on the accessibility bus

    def command(self, profile, url):
        raise NotImplementedError

    def env(self, session):
        return dict(session.env)


class Chromium(Browser):
    def command(self, profile, url):
        # As root the sandbox cannot start; without the renderer's
        # accessibility forced on, Orca finds no document; an app window has
        # no toolbar of the browser's, so every key reaches the page.
        return ["chromium", "--no-sandbox", "--force-renderer-accessibility", "--no-first-run",
                "--no-default-browser-check", "--disable-gpu", "--password-store=basic", "--disable-extensions",
                "--disable-sync", "--disable-background-networking", "--disable-component-update",
                "--disable-features=Translate,MediaRouter", "--window-position=0,0",
                f"--window-size={WINDOW_WIDTH},{WINDOW_HEIGHT}", f"--user-data-dir={profile}", f"--app={url}"]


class Firefox(Browser):
    def command(self, profile, url):
        # A new profile each time asks nothing and opens on the page alone.
        with open(os.path.join(profile, "user.js"), "w") as prefs:
            for pref, value in (("browser.shell.checkDefaultBrowser", "false"),
                                ("browser.startup.homepage_override.mstone", '"ignore"'),
                                ("browser.aboutwelcome.enabled", "false"),
                                ("datareporting.policy.dataSubmissionEnabled", "false"),
                                ("datareporting.healthreport.uploadEnabled", "false"),
                                ("toolkit.telemetry.reportingpolicy.firstRun", "false"),
                                ("browser.tabs.warnOnClose", "false"),
                                ("browser.sessionstore.resume_from_crash", "false"),
                                ("browser.translations.automaticallyPopup", "false"),
                                ("browser.newtab.preload", "false")):
                prefs.write(f'user_pref("{pref}", {value});\n')
        # Its window's place and size, as it keeps them in the profile.
        with open(os.path.join(profile, "xulstore.json"), "w") as store:
            json.dump({"chrome://browser/content/browser.xhtml": {"main-window": {
                "screenX": "0", "screenY": "0", "width": str(WINDOW_WIDTH), "height": str(WINDOW_HEIGHT),
                "sizemode": "normal"}}}, store)
        return ["firefox-esr", "--no-remote", "--new-instance", "--profile", profile, url]

    def env(self, session):
        return dict(session.env, GNOME_ACCESSIBILITY="1", MOZ_CRASHREPORTER_DISABLE="1")


BROWSERS = {
    "chromium": Chromium("chromium", PAGE_TITLE),
    "firefox": Firefox("firefox", f"{PAGE_TITLE} — Mozilla Firefox"),
}


def start_browser(session, browser, page):
    profile = os.path.join(session.folder, f"{browser.name}-profile")
    os.makedirs(profile)
    with open(os.path.join(session.folder, "browser.log"), "wb") as log:
        process = subprocess.Popen(browser.command(profile, "file://" + os.path.abspath(page)),
                                   env=browser.env(session), stdout=log, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL, start_new_session=True)
    session.processes.append(process)
    return process


def run_steps(page, browser, listen=None):
    print(f"=== {browser.name}", flush=True)
    failures = []
    # A session that does not start (Orca silent, or the desktop not up in
    # time, seen with the machine loaded) is given one more start.
    session = start_session(0, "x11")
    try:
        session.display = NoDisplay("no braille in the browser check")
        position = session.log_position()
        ready = ReadyForKeys(session, browser.window, "Perpendicular Slopometer")
        ready.program_started(start_browser(session, browser, page))
        heard = []

        def first_heard():
            nonlocal position
            position, lines = session.spoken_since(position)
            heard.extend(lines)
            # Orca names the page as it loads; whether it names the focused
            # button too depends on when the page gave the focus. What the
            # keys need is awaited through AT-SPI (ReadyForKeys).
            return bool(heard)

        try:
            poll(first_heard, 60, "the page to be heard")
        finally:
            print(f"     first heard: {heard}", flush=True)
        ready.wait(position)
        geometry = session.run(["xdotool", "getactivewindow", "getwindowgeometry"]).decode(errors="replace")
        print(f"     the window's {' '.join(geometry.split()[-2:]) or 'geometry: unknown'}", flush=True)
        if listen is not None:
            for keys in listen:
                print(f"{keys}: {heard_after(session, keys, [])}", flush=True)
            return failures
        failed_in_a_row = 0
        for number, (keys, expected) in enumerate(table(browser), start=1):
            expected = in_either_order(browser, expected)
            heard = heard_after(session, keys, expected)
            problem = difference(expected, heard)
            print(f"{'ok  ' if problem is None else 'FAIL'} {number:2} {keys}: {heard}", flush=True)
            if problem is None:
                failed_in_a_row = 0
                continue
            failures.append(f"{browser.name}, step {number} ({keys}): {problem}")
            failed_in_a_row += 1
            if failed_in_a_row == GIVE_UP_AFTER:
                failures.append(f"{browser.name}: gave up after {GIVE_UP_AFTER} failed steps in a row")
                break
    except BaseException:
        failures.append(f"{browser.name}: the run ended early")
        raise
    finally:
        session.stop(keep_logs_in=os.environ.get("SLOPOMETER_KEEP_LOGS") if failures else None)
    return failures


# Orca's own words as it switches between reading the page (browse mode)
# and handing the keys to a control (focus mode); the same in both browsers.
FOCUS_MODE, BROWSE_MODE = "Focus mode", "Browse mode"
# Orca's remark on the box just left, whose value was selected (Orca 43).
LEFT_SELECTED = wording("left selected")
# Orca names the page's main landmark as the focus comes back into it.
MAIN = f"main content {PAGE_TITLE}"


class Wording:
    """How Orca words the page's controls in one browser; where the two
    browsers differ, each its own."""

    def __init__(self, browser):
        self.browser = browser.name

    def by(self, firefox, chromium):
        return firefox if self.browser == "firefox" else chromium

    def box(self, name, value, tip=True, left=True, mode=False):
        """A text box taking the focus: its name and role, its whole value
        selected, and its tooltip, its description; Orca's switch into focus
        mode, if it was reading the page; in Firefox then Orca's remark on
        the box left, if its value was selected (in Chromium Orca makes none)."""
        return ([f"{name} entry {value} selected."] + ([TIP] if tip else []) + ([FOCUS_MODE] if mode else [])
                + self.by(LEFT_SELECTED if left else [], []))

    def empty_box(self, name):
        return [f"{name} entry.", TIP]

    def button(self, caption, mode=False):
        return [f"{caption} push button."] + ([BROWSE_MODE] if mode else [])

    def menu(self, caption):
        return [f"{caption} collapsed.", "opens menu"]

    def item(self, caption):
        return [item(caption)]

    def window(self, title):
        return [f"{title} dialog"]

    def message(self, title_and_text):
        """A message box as it opens: its title and its text, Orca reading
        the page again, and OK. The box takes the focus, then OK a moment
        later, and Orca skips a focus that a later one has overtaken in its
        queue. Chromium: the whole; where Orca has fallen that far behind
        (seen with the machine loaded), OK, alone or after the dialog's
        name. Firefox, a known limitation: it reports both focuses at once,
        after the page behind the box has left its tree, and Orca mostly
        presents OK alone, the whole only where it has caught up in time."""
        title, text = title_and_text
        whole = [f"{title} {text}", BROWSE_MODE, "OK push button."]
        ok_alone = ["OK push button.", BROWSE_MODE]
        overtaken = [f"{title} dialog", "OK push button.", BROWSE_MODE]
        return self.by(Either((ok_alone, whole)), Either((whole, overtaken, ok_alone)))

    def back_in(self, window, name, value, selected=True, guessed=False):
        """Once OK is pressed: the box that had the focus, its value as it
        was (selected, or the caret after what was typed), and Orca's switch
        into focus mode. Chromium has Orca name the page and the window
        first. guessed: Firefox is silent as the focus comes back to this
        box, a known limitation: as the message box leaves the tree, before
        the box's focus is reported, Orca searches the page for a new focus
        itself and takes one, unannounced; where it finds this very box,
        the box's focus just after is no news to it."""
        box = [f"{name} entry {value}{' selected' if selected else ''}.", TIP, FOCUS_MODE]
        heard = [MAIN, *self.window(window)] + box
        if self.browser == "chromium":
            return heard
        # Firefox: now and then (a matter of timing, seen with the machine
        # loaded and without) the page and the window are named first, as
        # in Chromium; where the box's focus then comes first, its value
        # is as its caret has it then.
        if not guessed:
            return Either((box, heard))
        return Either(([], heard, [MAIN, *self.window(window), f"{name} entry {value}.", TIP, FOCUS_MODE]))

    def after_guessed(self, lines):
        """The step after a silent return (back_in's guessed) in Firefox:
        Orca, still reading the page, switches into focus mode; where the
        return was heard, it is in focus mode already."""
        return self.by(Either((lines + [FOCUS_MODE], lines)), lines)

    def typed(self):
        """Typing over a selected value: nothing heard; in Chromium, with the
        machine loaded, Orca may remark that the text is no longer selected."""
        return self.by([], Either(([], LEFT_SELECTED)))

    def announced(self, message):
        return [message]

    def box_and_announced(self, box, message):
        """A command's announcement with the box the focus goes back to: the
        live region's words and the focus come in either order (timing)."""
        return Either((box + [message], [message] + box))


SELECTED_BOX = re.compile(r"^.* entry (\S+) selected\.$")


def selection_first(lines):
    """The same lines with a box's selection said before the box: where
    Chromium reports the selection before the focus (seen with the machine
    loaded), Orca says the value and "selected", then the box; at times
    first its remark on the box left, as the desktop's Orca 43 makes it."""
    for index, line in enumerate(lines):
        match = SELECTED_BOX.match(line) if isinstance(line, str) else None
        if match:
            before, after = lines[:index], [match.group(1), "selected"] + lines[index:]
            return [before + after, before + LEFT_SELECTED + after]
    return []


def in_either_order(browser, expected):
    """A step's lines in Chromium: as the table says, or a box's selection
    said first."""
    if browser.name != "chromium":
        return expected
    forms = list(expected) if isinstance(expected, Either) else [expected]
    return Either(tuple(forms + [other for form in forms for other in selection_first(form)]))


def table(browser):
    """The steps through both relation windows, as the desktop check walks
    them: every control by Tab, each message box the windows show, Clear
    all and Default values by menu and by button."""
    w = Wording(browser)
    return [
        ("Tab", w.button("Parallel Slopometer")),
        ("Return", w.window(PARALLEL) + w.box("Line 1 x(1)", "4", left=False, mode=True)),
        ("Tab", w.box("Line 1 x(2)", "8")),
        ("Tab", w.box("Line 1 y(1)", "10")),
        ("Tab", w.box("Line 1 y(2)", "20")),
        ("Tab", w.button("Calculate", mode=True)),
        ("Tab", w.button("Clear all")),
        ("Tab", w.button("Default values")),
        ("Tab", w.button("Close")),
        ("Tab", w.box("Line 2 x(1)", "6", mode=True)),
        ("Tab", w.box("Line 2 x(2)", "10")),
        ("Tab", w.box("Line 2 y(1)", "12")),
        ("Tab", w.box("Line 2 y(2)", "22")),
        ("Tab", w.box("Line 1 slope", "2.5", tip=False)),
        # Firefox: Orca reads the selection again, the same value as the box
        # left, selected too.
        ("Tab", w.box("Line 2 slope", "2.5", tip=False) + w.by(["2.5", "selected"], [])),
        ("Tab", w.box("Line 1 x(1)", "4")),
        ("Return", w.message(PARALLEL_TEXT)),
        ("Return", w.back_in(PARALLEL, "Line 1 x(1)", "4", guessed=True)),
        # In Firefox Orca still reads the page (the focus back unheard).
        ("shift+Tab", w.after_guessed(w.box("Line 2 slope", "2.5", tip=False, left=False))),
        ("shift+Tab", w.box("Line 1 slope", "2.5", tip=False, left=False)),
        ("shift+Tab", w.box("Line 2 y(2)", "22")),
        ("type:20", w.typed()),
        ("Return", w.message(NOT_PARALLEL_TEXT)),
        # The caret after what was typed, as before the box.
        ("Return", w.back_in(PARALLEL, "Line 2 y(2)", "20", selected=False)),
        ("F10", w.menu("Action")),
        ("Right", w.item("Read Me!!")),
        ("Return", w.message(CAUTION_TEXT)),
        ("Return", w.back_in(PARALLEL, "Line 2 y(2)", "20", selected=False)),
        ("F10", w.menu("Action")),
        ("Right", w.item("Read Me!!")),
        ("Right", w.item("Help")),
        ("Return", w.message(PARALLEL_HELP)),
        ("Return", w.back_in(PARALLEL, "Line 2 y(2)", "20", selected=False)),
        # A vertical line II: its x(2) made equal to its x(1).
        ("shift+Tab", w.box("Line 2 y(1)", "12", left=False)),
        ("shift+Tab", w.box("Line 2 x(2)", "10")),
        ("type:6", w.typed()),
        ("Return", w.message(DIVISION_TEXT)),
        ("Return", w.back_in(PARALLEL, "Line 2 x(2)", "6", selected=False)),
        # Clear all and Default values, by menu and by button: each said once.
        ("F10", w.menu("Action")),
        ("Down", ["menu"] + w.item("Calculate")),
        ("Down", w.item("Clear all")),
        ("Return", w.box_and_announced(w.empty_box("Line 2 x(2)"), "All boxes cleared.")),
        ("F10", w.menu("Action")),
        ("Down", ["menu"] + w.item("Calculate")),
        ("Down", w.item("Clear all")),
        ("Down", w.item("Default values")),
        ("Return", w.box_and_announced(w.box("Line 2 x(2)", "10", left=False), "Default values restored.")),
        ("shift+Tab", w.box("Line 2 x(1)", "6")),
        ("shift+Tab", w.button("Close", mode=True)),
        ("shift+Tab", w.button("Default values")),
        ("shift+Tab", w.button("Clear all")),
        ("Return", w.announced("All boxes cleared.")),
        # The same change again: said again in Firefox. In Chromium, a known
        # limitation, said again or not: the page puts the words in anew,
        # and Chromium reports that as the paragraph added and its text
        # inserted, in either order; Orca drops a text the same as the last
        # it queued from a live region, and which that was depends on the
        # order.
        ("space", w.by(w.announced("All boxes cleared."), Either((w.announced("All boxes cleared."), [])))),
        ("Tab", w.button("Default values")),
        ("Return", w.announced("Default values restored.")),
        ("Tab", w.button("Close")),
        ("Return", w.by([MAIN], []) + w.window(SELECT) + w.button("Parallel Slopometer")),
        # Firefox has Orca name the selection window again.
        ("shift+Tab", w.by(w.window(SELECT), []) + w.button("Perpendicular Slopometer")),
        ("Return", w.window(PERPEND) + w.box("Line 2 y(2)", "8", left=False, mode=True)),
        ("Tab", w.box("Line 2 y(1)", "12")),
        ("Tab", w.box("Line 2 x(2)", "16")),
        ("Tab", w.box("Line 2 x(1)", "6")),
        ("Tab", w.button("Close", mode=True)),
        ("Tab", w.button("Default values")),
        ("Tab", w.button("Clear all")),
        ("Tab", w.button("Calculate")),
        ("Tab", w.box("Line 1 y(2)", "20", mode=True)),
        ("Tab", w.box("Line 1 y(1)", "10")),
        ("Tab", w.box("Line 1 x(2)", "8")),
        ("Tab", w.box("Line 1 x(1)", "4")),
        ("Tab", w.box("Line 1 slope", "2.5", tip=False)),
        ("Tab", w.box("Line 2 slope", "-0.4", tip=False)),
        ("Tab", w.box("Line 2 y(2)", "8")),
        ("Tab", w.box("Line 2 y(1)", "12")),
        ("Return", w.message(PERPENDICULAR_TEXT)),
        ("Return", w.back_in(PERPEND, "Line 2 y(1)", "12", guessed=True)),
        # In Firefox Orca still reads the page (the focus back unheard).
        ("F10", w.after_guessed(w.menu("Action"))),
        ("Right", w.item("Read Me!!")),
        ("Right", w.item("Help")),
        ("Return", w.message(PERPEND_HELP)),
        ("Return", w.back_in(PERPEND, "Line 2 y(1)", "12", guessed=True)),
        ("F10", w.after_guessed(w.menu("Action"))),
        ("Right", w.item("Read Me!!")),
        ("Return", w.message(CAUTION_TEXT)),
        ("Return", w.back_in(PERPEND, "Line 2 y(1)", "12", guessed=True)),
    ]


def main(argv):
    arguments = argparse.ArgumentParser(description="Listens to the program's page with Orca in two browsers.")
    arguments.add_argument("page")
    arguments.add_argument("--browser", choices=sorted(BROWSERS), action="append")
    arguments.add_argument("--listen", nargs="+", metavar="KEY", help="print what each key is heard as")
    options = arguments.parse_args(argv[1:])
    reap_orphans_here()
    failures = []
    for name in options.browser or ("firefox", "chromium"):
        failures += run_steps(options.page, BROWSERS[name], options.listen)
    for failure in failures:
        print("FAIL:", failure)
    if options.listen is None:
        print(f"web speech: {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
