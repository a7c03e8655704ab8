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
import os
import shutil
import subprocess
import sys
import time

from braille_display import NoDisplay
from check_speech import (Either, ReadyForKeys, difference, fallen_silent, heard_after, item, PARALLEL, PERPEND,
                          SELECT, PARALLEL_TEXT, NOT_PARALLEL_TEXT, PERPENDICULAR_TEXT, CAUTION_TEXT, PARALLEL_HELP,
                          PERPEND_HELP, DIVISION_TEXT, GIVE_UP_AFTER, TIP)
from orca_session import OrcaSession, poll, reap_orphans_here

PAGE_TITLE = "Slopometer"


class Browser:
    """How a browser is started in a session, and how Orca words its roles."""

    def __init__(self, name, window, entry, dialog, back_in_window):
        self.name = name
        self.window = window  # the name of its top-level window, on the accessibility bus
        self.entry = entry  # a text box's role
        self.dialog = dialog  # what a message box is heard as, as it opens (a function of title and text)
        self.back_in_window = back_in_window  # whether the relation window is named again after OK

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
                "--no-default-browser-check", "--disable-gpu", "--password-store=basic",
                f"--user-data-dir={profile}", f"--app={url}"]


class Firefox(Browser):
    def command(self, profile, url):
        # A new profile each time asks nothing and opens on the page alone.
        with open(os.path.join(profile, "user.js"), "w") as prefs:
            for pref, value in (("browser.shell.checkDefaultBrowser", "false"),
                                ("browser.startup.homepage_override.mstone", '"ignore"'),
                                ("browser.aboutwelcome.enabled", "false"),
                                ("datareporting.policy.dataSubmissionEnabled", "false"),
                                ("toolkit.telemetry.reportingpolicy.firstRun", "false"),
                                ("browser.tabs.warnOnClose", "false"),
                                ("browser.sessionstore.resume_from_crash", "false"),
                                ("browser.newtab.preload", "false")):
                prefs.write(f'user_pref("{pref}", {value});\n')
        return ["firefox-esr", "--no-remote", "--new-instance", "--profile", profile, url]

    def env(self, session):
        return dict(session.env, GNOME_ACCESSIBILITY="1", MOZ_CRASHREPORTER_DISABLE="1")


def open_dialog(title, text):
    """A message box as a student is to hear it open: its title, its text, OK."""
    return [f"{title} dialog", text, "OK push button."]


BROWSERS = {
    "chromium": Chromium("chromium", PAGE_TITLE, "entry", open_dialog, True),
    "firefox": Firefox("firefox", f"{PAGE_TITLE} — Mozilla Firefox", "entry", open_dialog, True),
}


def start_browser(session, browser, page):
    profile = os.path.join(session.folder, f"{browser.name}-profile")
    os.makedirs(profile)
    with open(os.path.join(session.folder, "browser.log"), "wb") as log:
        process = subprocess.Popen(browser.command(profile, "file://" + os.path.abspath(page)), env=browser.env(session),
                                   stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                   start_new_session=True)
    session.processes.append(process)
    return process


def run_steps(page, browser, listen=None):
    print(f"=== {browser.name}", flush=True)
    failures = []
    session = OrcaSession(os.path.dirname(os.path.abspath(__file__)))
    try:
        session.start()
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
        if listen is not None:
            for keys in listen:
                print(f"{keys}: {heard_after(session, keys, [])}", flush=True)
            return failures
        failed_in_a_row = 0
        for number, (keys, expected) in enumerate(table(browser), start=1):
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


class Wording:
    """How Orca words the page's controls in one browser."""

    def __init__(self, browser):
        self.browser = browser

    def box(self, name, value, tip=True):
        """A text box taking the focus: its name and role, its whole value
        selected, and its tooltip, its description."""
        return [f"{name} {self.browser.entry} {value} selected."] + ([TIP] if tip else [])

    def empty_box(self, name):
        return [f"{name} {self.browser.entry}.", TIP]

    def button(self, caption):
        return [f"{caption} push button."]

    def menu(self, caption):
        return [f"{caption} collapsed.", "opens menu"]

    def item(self, caption):
        return [item(caption)]

    def message(self, title_and_text):
        return self.browser.dialog(*title_and_text)

    def back_in(self, window, name, value):
        """Once OK is pressed: the window, and the box that had the focus."""
        return ([f"{window} dialog."] if self.browser.back_in_window else []) + self.box(name, value)

    def announced(self, message):
        return [message]


def table(browser):
    """The steps through both relation windows, as the desktop check walks
    them: every control by Tab, each message box the windows show, Clear
    all and Default values by menu and by button."""
    w = Wording(browser)
    return [
        ("Tab", w.button("Parallel Slopometer")),
        ("Return", [f"{PARALLEL} dialog."] + w.box("Line 1 x(1)", "4")),
        ("Tab", w.box("Line 1 x(2)", "8")),
        ("Tab", w.box("Line 1 y(1)", "10")),
        ("Tab", w.box("Line 1 y(2)", "20")),
        ("Tab", w.button("Calculate")),
        ("Tab", w.button("Clear all")),
        ("Tab", w.button("Default values")),
        ("Tab", w.button("Close")),
        ("Tab", w.box("Line 2 x(1)", "6")),
        ("Tab", w.box("Line 2 x(2)", "10")),
        ("Tab", w.box("Line 2 y(1)", "12")),
        ("Tab", w.box("Line 2 y(2)", "22")),
        ("Tab", w.box("Line 1 slope", "2.5", tip=False)),
        ("Tab", w.box("Line 2 slope", "2.5", tip=False)),
        ("Tab", w.box("Line 1 x(1)", "4")),
        ("Return", w.message(PARALLEL_TEXT)),
        ("Return", w.back_in(PARALLEL, "Line 1 x(1)", "4")),
        ("shift+Tab", w.box("Line 2 slope", "2.5", tip=False)),
        ("shift+Tab", w.box("Line 1 slope", "2.5", tip=False)),
        ("shift+Tab", w.box("Line 2 y(2)", "22")),
        ("type:20", []),
        ("Return", w.message(NOT_PARALLEL_TEXT)),
        ("Return", w.back_in(PARALLEL, "Line 2 y(2)", "20")),
        ("F10", w.menu("Action")),
        ("Right", w.item("Read Me!!")),
        ("Return", w.message(CAUTION_TEXT)),
        ("Return", w.back_in(PARALLEL, "Line 2 y(2)", "20")),
        ("F10", w.menu("Action")),
        ("Right", w.item("Read Me!!")),
        ("Right", w.item("Help")),
        ("Return", w.message(PARALLEL_HELP)),
        ("Return", w.back_in(PARALLEL, "Line 2 y(2)", "20")),
        # A vertical line II: its x(2) made equal to its x(1).
        ("shift+Tab", w.box("Line 2 y(1)", "12")),
        ("shift+Tab", w.box("Line 2 x(2)", "10")),
        ("type:6", []),
        ("Return", w.message(DIVISION_TEXT)),
        ("Return", w.back_in(PARALLEL, "Line 2 x(2)", "6")),
        # Clear all and Default values, by menu and by button: each said once.
        ("F10", w.menu("Action")),
        ("Down", w.item("Calculate")),
        ("Down", w.item("Clear all")),
        ("Return", w.empty_box("Line 2 x(2)") + w.announced("All boxes cleared.")),
        ("F10", w.menu("Action")),
        ("Down", w.item("Calculate")),
        ("Down", w.item("Clear all")),
        ("Down", w.item("Default values")),
        ("Return", w.box("Line 2 x(2)", "10") + w.announced("Default values restored.")),
        ("shift+Tab", w.box("Line 2 x(1)", "6")),
        ("shift+Tab", w.button("Close")),
        ("shift+Tab", w.button("Default values")),
        ("shift+Tab", w.button("Clear all")),
        ("Return", w.announced("All boxes cleared.")),
        # The same change again: said again.
        ("space", w.announced("All boxes cleared.")),
        ("Tab", w.button("Default values")),
        ("Return", w.announced("Default values restored.")),
        ("Tab", w.button("Close")),
        ("Return", [f"{SELECT} dialog."] + w.button("Parallel Slopometer")),
        ("shift+Tab", w.button("Perpendicular Slopometer")),
        ("Return", [f"{PERPEND} dialog."] + w.box("Line 2 y(2)", "8")),
        ("Tab", w.box("Line 2 y(1)", "12")),
        ("Tab", w.box("Line 2 x(2)", "16")),
        ("Tab", w.box("Line 2 x(1)", "6")),
        ("Tab", w.button("Close")),
        ("Tab", w.button("Default values")),
        ("Tab", w.button("Clear all")),
        ("Tab", w.button("Calculate")),
        ("Tab", w.box("Line 1 y(2)", "20")),
        ("Tab", w.box("Line 1 y(1)", "10")),
        ("Tab", w.box("Line 1 x(2)", "8")),
        ("Tab", w.box("Line 1 x(1)", "4")),
        ("Tab", w.box("Line 1 slope", "2.5", tip=False)),
        ("Tab", w.box("Line 2 slope", "-0.4", tip=False)),
        ("Tab", w.box("Line 2 y(2)", "8")),
        ("Tab", w.box("Line 2 y(1)", "12")),
        ("Return", w.message(PERPENDICULAR_TEXT)),
        ("Return", w.back_in(PERPEND, "Line 2 y(1)", "12")),
        ("F10", w.menu("Action")),
        ("Right", w.item("Read Me!!")),
        ("Right", w.item("Help")),
        ("Return", w.message(PERPEND_HELP)),
        ("Return", w.back_in(PERPEND, "Line 2 y(1)", "12")),
        ("F10", w.menu("Action")),
        ("Right", w.item("Read Me!!")),
        ("Return", w.message(CAUTION_TEXT)),
        ("Return", w.back_in(PERPEND, "Line 2 y(1)", "12")),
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
