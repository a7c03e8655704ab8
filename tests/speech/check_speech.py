#!/usr/bin/python3
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

"""Listens to the program with Orca, as a blind student would use it: keyboard
only, on a virtual X server with openbox, and reads it as a deaf-blind
student would, on a braille display (BRLTTY's virtual one) of 40 cells and
then of 20. Each step sends keys and compares everything Orca speaks with the
lines expected, in order, and what the display shows with what it is to show:
a box's name, value and caret; a command's announcement; a message box's
text from the first cell, read whole by panning forward. Orca's echo of the
keys themselves is left out. First, the names the program gives its boxes
are put to espeak-ng, the voice Orca speaks with, which must say "line one"
and "line two".

    check_speech.py PROGRAM                     # the check, on X11
    check_speech.py PROGRAM --desktop wayland   # on GNOME's Wayland session, the program native
    check_speech.py PROGRAM --desktop xwayland  # there, the program through Xwayland
    check_speech.py PROGRAM --listen KEY...     # prints what each key is heard as, and shown
    check_speech.py PROGRAM --first-steps N     # only the table's first N steps (while working)

With SLOPOMETER_ORCA_LOG=FILE, Orca's debug log is kept in FILE: it shows
which event Orca presented each line for, and when it read each key.

Speech-dispatcher's headless settings (speechd.conf, nullsynth.conf,
asoundrc) are beside this file."""

import argparse
import os
import re
import select
import subprocess
import sys
import time

from braille_display import NoDisplay
from desktops import DESKTOPS
from orca_session import OrcaSession, poll, reap_orphans_here


def orca_version():
    output = subprocess.run(["orca", "--version"], stdout=subprocess.PIPE, text=True).stdout
    match = re.search(r"(\d+)\.", output)
    return int(match.group(1)) if match else 0


ORCA = orca_version()

# Where a later Orca (Debian 13's 48, unstable's 51) words a thing otherwise
# than Orca 43 (Debian 12), for reasons of its own: one entry each, with its
# reason, each wording keyed by the first Orca version that says it so; a
# later Orca takes the wording of the newest version at or below it. GTK's
# controls are heard the same way under each.
WORDING = {
    # The role of a push button: Orca 48 says "button".
    "button": {43: "push button", 48: "button"},
    # What ends Orca's own words for a control (its name and role, a box's
    # value, a menu item): Orca 51 ends them with no full stop. Its messages
    # ("Text unselected.") and the program's own texts (a tooltip, an
    # announcement, a message box's text) keep theirs.
    "full stop": {43: ".", 51: ""},
    # A push button's key: Orca 51 speaks a control's mnemonic by default
    # (Orca 43 and 48 did not), and Qt gives a default button's as Enter.
    # Every button of ours is the default while it has the focus, as in a
    # dialog, so Enter presses it: Orca 51 says "Enter" after each.
    "button's key": {43: [], 51: ["Enter"]},
    # The menu that opens as the menu bar does: Orca 51 names its role.
    "menu": {43: "{}.", 51: "{} menu"},
    # A box that loses its selection as the focus leaves it: Orca 43 remarks
    # on it, Orca 48 does not.
    "left selected": {43: ["Text unselected."], 48: []},
    # Typing over a selected value: Orca 43 says the selection was deleted,
    # Orca 48 that the text is no longer selected.
    "typed over": {43: ["Selection deleted."], 48: ["Text unselected."]},
    # A window as the focus comes into it: Orca 48 leaves out the full stop.
    "window": {43: "{} frame.", 48: "{} frame"},
    # A window as the focus comes back to it from its message box: Orca 51
    # names it without its role, as one it has already presented.
    "window again": {43: "{} frame.", 48: "{} frame", 51: "{}"},
    # The selection window as a relation window closes over it: that window
    # is deleted as it closes, and when that comes before Orca 48 reads that
    # it is no longer active, Orca 48 takes the selection window for one
    # already active and names it without its role; which comes first is a
    # matter of timing. (Orca 43 reads it as closed either way.)
    "window after a window closes": {43: "{} frame.", 48: ("{} frame", "{}")},
    # A window a key opens. Orca 48 reads keys apart from the program, and
    # under load it may read the key only once the window is open and its
    # box has the focus: it then takes the box for the focus in silence,
    # hears the box's selection first, and names the box alone as the
    # window's names come in. (Orca 43 reads the key before the program
    # acts on it.) Orca 51 may instead take the box's value, set as the
    # window was made, for text typed into the box, once that box has the
    # focus, and say it before the window's name; the window and its box
    # follow as usual. Either is a matter of timing.
    "box in a new window": {43: None, 48: "selection first", 51: "value first"},
    # What a command announces. Debian 12's Qt 6.4 has no announcement event,
    # and a notification appears instead, which Orca 43 speaks with its role;
    # Debian 13's Qt 6.8 announces, and Orca 48 speaks the message alone.
    "announcement": {43: ["notification.", "{}"], 48: ["{}"]},
    # A dialog as it opens: Orca 48 leaves out the full stop, as for a window.
    "dialog": {43: "{} dialog.", 48: "{} dialog"},
    # A box's tooltip, its description: Orca 48 shows it after the box on the
    # braille line too.
    "tip on braille": {43: False, 48: True},
    # A message box's text as spoken: Orca 51 leaves out a space before a
    # colon ("egg! :P" is spoken "egg!:P"); the label has the space.
    "space before a colon": {43: " :", 51: ":"},
    # Where a desktop has Orca name our windows again (DESKTOP_WORDING): no
    # Orca does on its own.
    "windows named again": {43: False},
}

# Where a desktop makes Orca word a thing otherwise, for one Orca and those
# after it, with the reason: an entry here is taken before WORDING's.
DESKTOP_WORDING = {
    # Through Xwayland, under GNOME's Wayland session: mutter-x11-frames
    # draws each X11 window's frame and shows it on the accessibility bus as
    # a window of its own (what Orca says of it is the desktop's, left out:
    # orca_session.OTHER_PROGRAMS). The frame takes the activation whenever
    # X11's focus moves between windows: as a window or a message box opens
    # or closes, and as a menu's popup closes. Orca 51 then takes our window,
    # or the message box, for one newly entered as the focus comes back into
    # it, and names it again, with its role or without, once or twice, as
    # the events come: where and how often is a matter of timing.
    "xwayland": {
        # A window the focus comes back to from its message box: with its
        # role or without.
        "window again": {51: ("{} frame", "{}")},
        # Any of our windows may be named once more at any point; every
        # other line is heard as the table says.
        "windows named again": {51: True},
    },
}
DESKTOP = "x11"  # the desktop the steps are heard on (main sets it)


def wording(key):
    """Orca's wording of a thing: this desktop's for this Orca if it has
    one, else this Orca's, the newest at or below its version."""
    for table in (DESKTOP_WORDING.get(DESKTOP, {}).get(key, {}), WORDING[key]):
        since = [version for version in table if version <= ORCA]
        if since:
            return table[max(since)]
    return WORDING[key][min(WORDING[key])]


def either(forms, text):
    """A line that may be heard in one of a few forms (a tuple of them)."""
    return tuple(form.format(text) for form in forms) if isinstance(forms, tuple) else forms.format(text)


def heard_as(line, expected):
    return line in expected if isinstance(expected, tuple) else line == expected


TIP = "Enter a value here."
# Orca's own, the same on every desktop (DESKTOP_WORDING has none of these).
STOP = wording("full stop")
# How Orca ends a box's name and role, and its value when selected.
TEXT_ROLE = " text" + STOP
SELECTED = " selected" + STOP


def box(name, value, tip=True, unselected=True, selected=True):
    """A text box taking the focus: its name and role, its whole value
    (selected) and its tooltip; first Orca's remark on the box just left,
    if that one's value was selected."""
    return ((wording("left selected") if unselected else [])
            + [name + TEXT_ROLE, value + SELECTED if selected else value + STOP] + ([TIP] if tip else []))


def button(caption, unselected=False):
    return ((wording("left selected") if unselected else []) + [f"{caption} {wording('button')}{STOP}"]
            + wording("button's key"))


def menu(caption):
    """The menu that opens with the menu bar."""
    return wording("menu").format(caption)


def item(caption):
    """A menu item: Orca ends with a full stop only a caption that has no
    mark of its own at its end."""
    return caption if caption[-1] in ".!?" else caption + STOP


def back_in(window, name, value):
    """What is heard once a message box is dismissed: the window, and the box
    that has the focus, its value selected."""
    return [either(wording("window again"), window)] + box(name, value, unselected=False)


class Either(tuple):
    """Lines that may be heard in one of a few orders (a tuple of lists)."""


def in_a_new_window(window, name, value):
    """A window a key has just opened, and its box."""
    heard = [wording("window").format(window)] + box(name, value, unselected=False)
    other_order = wording("box in a new window")
    if other_order == "selection first":
        return Either((heard, [heard[0], value, "selected", name, f"{value} selected."]))
    if other_order == "value first":
        return Either((heard, [value] + heard))
    return heard


def dialog(title, text):
    """A message box: its title and role, then its text as OK's label, and
    OK. (Its text labels OK, so that a braille display opens on it.)"""
    spoken = text.replace(" :", wording("space before a colon"))
    return [wording("dialog").format(title), f"{spoken} OK {wording('button')}{STOP}"]


def announced(message):
    """What a command says of itself."""
    return [line.format(message) for line in wording("announcement")]


class BoxShown:
    """A box on the display: its name, its value and the box's mark, with
    the value's cells marked as selected (dots 7 and 8) and the caret after
    it; an unselected value has the caret alone."""

    def __init__(self, name, value, selected=True, tip=False):
        self.text = f"{name} {value} $l" + (f" {TIP}" if tip and wording("tip on braille") else "")
        first = len(name) + 2
        self.marked = (list(range(first, first + len(value))) if selected else []) + [first + len(value)]

    def settled(self, display):
        current = display.current()
        # As much of the line as the display holds.
        return current.text.rstrip() == self.text[:display.cells].rstrip() and current.marked == self.marked

    def problem(self, display, seen):
        if self.settled(display):
            return None
        return (f"expected the display to show [{self.text[:display.cells].rstrip()}] marked at cells {self.marked},"
                f" it showed {seen}")


class Announced:
    """An announcement on the display, from its first cell: the whole of it,
    or as much as the display holds."""

    def __init__(self, message):
        self.message = message

    def shows_it(self, shown, cells):
        text = shown.text.rstrip()
        return text == self.message or (len(self.message) > cells and text and self.message.startswith(text))

    def settled(self, display):
        return any(self.shows_it(shown, display.cells) for shown in display.shown_in_step)

    def problem(self, display, seen):
        return None if self.settled(display) else f"expected the display to show {self.message!r}, it showed {seen}"


class MessageShown:
    """A message box on the display: its text from the first cell, and the
    rest of it, then OK, by panning forward alone."""

    def __init__(self, title, text):
        self.title = title
        self.text = text

    def settled(self, display):
        return display.current().text.startswith(self.text.split()[0] + " ")

    def problem(self, display, seen):
        windows = [display.current().text.rstrip()]
        for _ in range(30):
            shown = display.pan_forward()
            if shown is None:
                break
            windows.append(shown.text.rstrip())
        print(f"     panned: {windows}")
        whole = f"{self.text} OK {wording('button')}"
        if not read_through(whole, windows):
            return f"expected the display to open on {whole!r} and pan forward through all of it, it showed {windows}"
        return None


def read_through(line, windows):
    """Whether the windows read the line from its start to its end, each
    going on where the last one ended (its trailing blank shows as nothing),
    or from a word start within it: with
    its word wrap off, Orca fills each window, and a word cut at a window's
    end begins the next one whole."""
    end = 0
    for index, window in enumerate(windows):
        starts = [start for start in range(end + 2) if line.startswith(window, start)
                  and (start == 0 or line[start - 1] == " ")]
        if not starts or (index == 0 and starts[0] != 0):
            return False
        end = max(end, starts[-1] + len(window))
    return end == len(line)


PARALLEL = "Parallel Lines"
PERPEND = "Line Perpendicularity"
SELECT = "Selection Screen"
PARALLEL_TEXT = ("Lines are Parallel!", "The given (defined) lines are parallel!")
NOT_PARALLEL_TEXT = ("Lines NOT Parallel.", "The given (defined) lines are NOT parallel.")
PERPENDICULAR_TEXT = ("Lines are Perpendicular.", "The given (defined) lines are perpendicular!")
CAUTION_TEXT = ("Caution", "Caution: x(2) - x(1) should not result in zero or an Overflow error will occur.")
PARALLEL_HELP = ("How to use...", "Defined lines are parallel if their slopes are the same. You define the lines by "
                 "entering the points, and the program will tell you whether the lines are parallel or not.")
PERPEND_HELP = ("How to use...", "Lines are perpendicular if the slopes are negative reciprocals of each other. You "
                "can check the perpendicularity of two lines by defining them with this program.")
DIVISION_TEXT = ("Arithmetic Error: Division by Zero", "Arithmetic failure: division by zero. A vertical line, with "
                 "x(2) equal to x(1), has no slope.")
EASTER_EGG = ("Easter egg!", "Greetings from outer space! What have you been doing asking for help so many times! "
              "At least you found this Easter egg! :P")
# Our windows' and message boxes' titles, which Orca names them by.
WINDOW_TITLES = (SELECT, PARALLEL, PERPEND) + tuple(title for title, _ in (
    PARALLEL_TEXT, NOT_PARALLEL_TEXT, PERPENDICULAR_TEXT, CAUTION_TEXT, PARALLEL_HELP, PERPEND_HELP, DIVISION_TEXT,
    EASTER_EGG))


def help_from_the_menu(title_and_text):
    """Help chosen from the Perpendicular window's menu, its box read and dismissed."""
    return [("F10", [menu("Action")], None),
            ("Right", [item("Read Me!!")], None),
            ("Right", [item("Help")], None),
            ("Return", *shown(title_and_text)),
            ("Return", back_in(PERPEND, "Line 2 y(1)", "12"), None)]


def shown(title_and_text):
    """A message box: (speech, display)."""
    return dialog(*title_and_text), MessageShown(*title_and_text)


# Each step: the keys a student presses, every line Orca is to speak for
# them, and what the braille display is to show: a message box (MessageShown),
# an announcement (Announced), or, where the table says None, the box the
# step's speech ends in, with its value and caret (BoxShown), if it ends in
# one. Orca shows the part of its line that has the focus from the display's
# first cell: a box's name, value and the box's mark, a button's caption and
# role. They are made for the desktop they are heard on (DESKTOP).
def table_steps():
    return [
    ("Tab", button("Parallel Slopometer"), None),
    ("Return", in_a_new_window(PARALLEL, "Line 1 x(1)", "4"), None),
    ("Tab", box("Line 1 x(2)", "8"), None),
    ("Tab", box("Line 1 y(1)", "10"), None),
    ("Tab", box("Line 1 y(2)", "20"), None),
    ("Tab", button("Calculate", unselected=True), None),
    ("Tab", button("Clear all"), None),
    ("Tab", button("Default values"), None),
    ("Tab", button("Close"), None),
    ("Tab", box("Line 2 x(1)", "6", unselected=False), None),
    ("Tab", box("Line 2 x(2)", "10"), None),
    ("Tab", box("Line 2 y(1)", "12"), None),
    ("Tab", box("Line 2 y(2)", "22"), None),
    ("Tab", box("Line 1 slope", "2.5", tip=False), None),
    ("Tab", box("Line 2 slope", "2.5", tip=False), None),
    ("Tab", box("Line 1 x(1)", "4"), None),
    ("Return", *shown(PARALLEL_TEXT)),
    ("Return", back_in(PARALLEL, "Line 1 x(1)", "4"), None),
    ("shift+Tab", box("Line 2 slope", "2.5", tip=False), None),
    ("shift+Tab", box("Line 1 slope", "2.5", tip=False), None),
    ("shift+Tab", box("Line 2 y(2)", "22"), None),
    ("type:20", wording("typed over"), None),
    ("Return", *shown(NOT_PARALLEL_TEXT)),
    # After OK the value typed before is selected: typing replaces it.
    ("Return", back_in(PARALLEL, "Line 2 y(2)", "20"), None),
    ("F10", [menu("Action")], None),
    ("Right", [item("Read Me!!")], None),
    ("Return", *shown(CAUTION_TEXT)),
    ("Return", back_in(PARALLEL, "Line 2 y(2)", "20"), None),
    ("alt", [menu("Action")], None),
    ("Right", [item("Read Me!!")], None),
    ("Right", [item("Help")], None),
    ("Return", *shown(PARALLEL_HELP)),
    ("Return", back_in(PARALLEL, "Line 2 y(2)", "20"), None),
    # A vertical line II: its x(2) made equal to its x(1).
    ("shift+Tab", box("Line 2 y(1)", "12"), None),
    ("shift+Tab", box("Line 2 x(2)", "10"), None),
    ("type:6", wording("typed over"), None),
    ("Return", *shown(DIVISION_TEXT)),
    ("Return", back_in(PARALLEL, "Line 2 x(2)", "6"), None),
    # Clear all and Default values, by menu and by button: each said once.
    ("F10", [menu("Action")], None),
    ("Down", [item("Calculate")], None),
    ("Down", [item("Clear all")], None),
    ("Return", box("Line 2 x(2)", "", unselected=False, selected=False)[:1] + [TIP] + announced("All boxes cleared."),
     Announced("All boxes cleared.")),
    # The same change again: said again.
    ("F10", [menu("Action")], None),
    ("Down", [item("Calculate")], None),
    ("Down", [item("Clear all")], None),
    ("Return", box("Line 2 x(2)", "", unselected=False, selected=False)[:1] + [TIP] + announced("All boxes cleared."),
     Announced("All boxes cleared.")),
    ("type:7", [], None),
    ("F10", [menu("Action")], None),
    ("Down", [item("Calculate")], None),
    ("Down", [item("Clear all")], None),
    ("Down", [item("Default values")], None),
    ("Return", box("Line 2 x(2)", "10", unselected=False) + announced("Default values restored."),
     Announced("Default values restored.")),
    ("shift+Tab", box("Line 2 x(1)", "6"), None),
    ("shift+Tab", button("Close", unselected=True), None),
    ("shift+Tab", button("Default values"), None),
    ("shift+Tab", button("Clear all"), None),
    ("Return", announced("All boxes cleared."), Announced("All boxes cleared.")),
    # The same change again, and then at once another key: each said and shown.
    ("space", announced("All boxes cleared."), Announced("All boxes cleared.")),
    ("keys:space Tab", Either((announced("All boxes cleared.") + button("Default values"),
                               button("Default values") + announced("All boxes cleared."))),
     Announced("All boxes cleared.")),
    ("Return", announced("Default values restored."), Announced("Default values restored.")),
    ("F10", [menu("Action")], None),
    ("Down", [item("Calculate")], None),
    ("Down", [item("Clear all")], None),
    ("Down", [item("Default values")], None),
    ("Down", [item("Close")], None),
    ("Return", [either(wording("window after a window closes"), SELECT)]
     + button("Parallel Slopometer"), None),
    ("shift+Tab", button("Perpendicular Slopometer"), None),
    ("Return", in_a_new_window(PERPEND, "Line 2 y(2)", "8"), None),
    ("Tab", box("Line 2 y(1)", "12"), None),
    ("Tab", box("Line 2 x(2)", "16"), None),
    ("Tab", box("Line 2 x(1)", "6"), None),
    ("Tab", button("Close", unselected=True), None),
    ("Tab", button("Default values"), None),
    ("Tab", button("Clear all"), None),
    ("Tab", button("Calculate"), None),
    ("Tab", box("Line 1 y(2)", "20", unselected=False), None),
    ("Tab", box("Line 1 y(1)", "10"), None),
    ("Tab", box("Line 1 x(2)", "8"), None),
    ("Tab", box("Line 1 x(1)", "4"), None),
    ("Tab", box("Line 1 slope", "2.5", tip=False), None),
    ("Tab", box("Line 2 slope", "-0.4", tip=False), None),
    ("Tab", box("Line 2 y(2)", "8"), None),
    ("Tab", box("Line 2 y(1)", "12"), None),
    ("Return", *shown(PERPENDICULAR_TEXT)),
    ("Return", back_in(PERPEND, "Line 2 y(1)", "12"), None),
    ("F10", [menu("Action")], None),
    ("Right", [item("Read Me!!")], None),
    ("Right", [item("Help")], None),
    ("Return", *shown(PERPEND_HELP)),
    ("Return", back_in(PERPEND, "Line 2 y(1)", "12"), None),
    ("alt", [menu("Action")], None),
    ("Right", [item("Read Me!!")], None),
    ("Return", *shown(CAUTION_TEXT)),
    ("Return", back_in(PERPEND, "Line 2 y(1)", "12"), None),
    # Help six times more: the eighth shows a box of its own.
    *[step for _ in range(6) for step in help_from_the_menu(PERPEND_HELP)],
    *help_from_the_menu(EASTER_EGG),
]


def menu_runs(count):
    """The steps into the Perpendicular window, then Help chosen from its menu
    count times in a row: a message box the menu bar opens is to be heard
    first, never after the text box underneath. The eighth and later show
    a message box of their own."""
    steps = table_steps()
    opened = steps.index(("Return", in_a_new_window(PERPEND, "Line 2 y(2)", "8"), None))
    into_line_2_y1 = steps[:opened + 2]
    return into_line_2_y1 + [step for run in range(1, count + 1)
                             for step in help_from_the_menu(PERPEND_HELP if run < 8 else EASTER_EGG)]


# The braille displays a student reads with: a common size, then a small one.
DISPLAY_SIZES = (40, 20)
# Steps that fail one after the other end a run.
GIVE_UP_AFTER = 5

# How espeak-ng (`espeak-ng -q -x`, its phonemes) is to say each box's name:
# the line by its number, never "line eye" or "line roman two".
LINE_PHONEMES = {"Line 1": "l'aIn w'0n", "Line 2": "l'aIn t'u:"}


def on_display(expected, shown):
    """What the display is to show after a step: as the table says, or else
    the box the step's speech ends in, with its value."""
    if shown is not None:
        return shown
    lines = expected[0] if isinstance(expected, Either) else expected
    box_shown = None
    for index, line in enumerate(lines):
        if isinstance(line, str) and line.endswith(TEXT_ROLE) and index + 1 < len(lines):
            name, value = line[:-len(TEXT_ROLE)], lines[index + 1]
            tip = TIP in lines[index + 2:index + 3]
            if value.endswith(SELECTED):
                box_shown = BoxShown(name, value[:-len(SELECTED)], tip=tip)
            elif value.endswith(STOP) and value != TIP:
                box_shown = BoxShown(name, value[:len(value) - len(STOP)], selected=False, tip=tip)
    return box_shown


def heard_after(session, keys, expected, shown=None):
    """Sends the keys; returns every line heard once Orca has said what is
    expected and the display shows what it is to show (or gave up waiting for
    them), and then Orca has fallen silent."""
    position = session.log_position()
    display = session.display
    display.begin_step()
    session.send(keys)
    heard = []

    def has_expected():
        nonlocal position
        position, lines = session.spoken_since(position)
        heard.extend(lines)
        forms = expected if isinstance(expected, Either) else [expected]
        return (any(all(any(heard_as(line, wanted) for line in heard) for wanted in form) for form in forms)
                and (shown is None or shown.settled(display)))

    try:
        poll(has_expected, 10, "the expected lines")
    except TimeoutError:
        return heard
    _, lines = fallen_silent(session, position)
    return heard + lines


def fallen_silent(session, position):
    """Waits for silence: no new line, nor a change on the display, for most
    of a second (5 s at most); returns the new position in Orca's log and
    the lines heard meanwhile."""
    display = session.display
    heard = []
    quiet_since = time.monotonic()
    deadline = quiet_since + 5
    states = len(display.shown_in_step)
    while time.monotonic() - quiet_since < 0.8 and time.monotonic() < deadline:
        time.sleep(0.05)
        position, lines = session.spoken_since(position)
        if lines or len(display.shown_in_step) != states:
            heard.extend(lines)
            states = len(display.shown_in_step)
            quiet_since = time.monotonic()
    return position, heard


def also_heard(lines):
    """What Orca said of the desktop's own windows in a step, beside the program."""
    return f"\n     also heard, of the desktop's own windows: {lines}" if lines else ""


def names_a_window(line):
    """Whether a line is Orca naming one of our windows or message boxes."""
    return any(line in (title, f"{title} frame", f"{title} frame.", f"{title} dialog", f"{title} dialog.")
               for title in WINDOW_TITLES)


def without_windows_named_again(expected, heard):
    """The lines heard, less those that name a window again where the
    expected lines do not name it (where a desktop has Orca do so)."""
    kept, wanted = [], list(expected)
    for line in heard:
        if wanted and heard_as(line, wanted[0]):
            kept.append(line)
            wanted.pop(0)
        elif not names_a_window(line):
            kept.append(line)
    return kept


def difference(expected, heard):
    if isinstance(expected, Either):
        problems = [difference(form, heard) for form in expected]
        return None if None in problems else problems[0]
    if wording("windows named again"):
        heard = without_windows_named_again(expected, heard)
    for index, line in enumerate(expected):
        if index >= len(heard) or not heard_as(heard[index], line):
            return f"expected {line!r} (line {index + 1}), heard {heard[index:] or 'nothing more'}"
    if len(heard) > len(expected):
        return f"heard more than expected: {heard[len(expected):]}"
    return None


def box_names():
    """The boxes' names, as the steps expect to hear them."""
    names = set()
    for _, heard, _ in table_steps():
        lines = heard[0] if isinstance(heard, Either) else heard
        names.update(line[:-len(TEXT_ROLE)] for line in lines if isinstance(line, str) and line.endswith(TEXT_ROLE))
    return sorted(names)


def phoneme_problems():
    problems = []
    for name in box_names():
        said = subprocess.run(["espeak-ng", "-q", "-x", name], stdout=subprocess.PIPE, text=True).stdout.strip()
        line = name.split(" slope")[0][:6]
        if line not in LINE_PHONEMES or not said.startswith(LINE_PHONEMES[line]):
            problems.append(f"{name!r} is said as {said!r}")
        print(f"{'ok  ' if not problems or not problems[-1].startswith(repr(name)) else 'FAIL'} {name}: {said}")
    return problems


def start_session(cells, desktop):
    """A session with Orca listening and a braille display of so many cells.
    Now and then, when sessions follow each other closely, Orca does not say
    that it is on within the wait, or does not reach the braille display; it
    is given one more start in a new session."""
    speech_files = os.path.dirname(os.path.abspath(__file__))
    session = OrcaSession(speech_files, braille_cells=cells, desktop=desktop)
    try:
        session.start()
        return session
    except TimeoutError as problem:
        print(f"the session did not start ({problem}); starting a new session", flush=True)
        session.stop(keep_logs_in=os.environ.get("AUTOPKGTEST_ARTIFACTS"))
    session = OrcaSession(speech_files, braille_cells=cells, desktop=desktop)
    try:
        # The second time, the steps tell whether the display is Orca's.
        session.start(wait_for_braille=False)
    except BaseException:
        session.stop()
        raise
    return session


def start_program(session, program):
    with open(os.path.join(session.folder, "program.log"), "wb") as log:
        process = subprocess.Popen([program], env=session.program_env(), stdout=log, stderr=subprocess.STDOUT,
                                   start_new_session=True)
    session.processes.append(process)
    return process


READY_FOR_KEYS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "ready_for_keys.py")


class ReadyForKeys:
    """What a student at the keyboard waits for before the first key: the
    window shown and active with its first control focused, and, on X, the
    X server's input focus in it (ready_for_keys.py, watching from before
    the program starts), then Orca's first words said, and all of it still
    so once Orca has fallen silent. Orca names the control as soon as the
    program reports its focus, which may come before the desktop has given
    the window the keyboard."""

    def __init__(self, session, window, control, seconds=60):
        self.session, self.window, self.control, self.seconds = session, window, control, seconds
        self.probe = self._watch(seconds)

    def _watch(self, seconds):
        """A watcher, once it can read the desktop."""
        probe = subprocess.Popen([sys.executable, READY_FOR_KEYS, self.window, self.control, f"{seconds:.1f}"]
                                 + (["--x11"] if self.session.desktop.name != "wayland" else []),
                                 env=self.session.env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                 stderr=subprocess.STDOUT, text=True)
        if not select.select([probe.stdout], [], [], 60)[0] or probe.stdout.readline() != "watching\n":
            probe.kill()
            output, _ = probe.communicate()
            raise RuntimeError(f"ready_for_keys.py could not read the desktop: {output.strip()}")
        return probe

    def _seen(self, probe):
        probe.stdin.write(f"{self.process.pid} {self.started!r}\n")
        output, _ = probe.communicate(timeout=max(0.0, self.deadline - time.monotonic()) + 30)
        return probe.returncode == 0, output.rstrip().replace("\n", "\n       ")

    def program_started(self, process):
        self.process = process
        self.started = time.monotonic()
        self.deadline = self.started + self.seconds

    def wait(self, position):
        """Returns once ready, with Orca silent."""
        print(f"     Orca's first words heard {time.monotonic() - self.started:.2f} s after the program's start",
              flush=True)
        while True:
            is_ready, seen = self._seen(self.probe)
            print(f"     watched: {seen}", flush=True)
            if not is_ready:
                raise TimeoutError(f"gave up after {self.seconds} s waiting for the {self.window!r} window to be "
                                   f"active with {self.control!r} focused")
            position, lines = fallen_silent(self.session, position)
            if lines:
                print(f"     then heard: {lines}", flush=True)
            still, seen = self._seen(self._watch(0))
            if still and not lines:
                return
            if not still:
                print(f"     once Orca fell silent: {seen}", flush=True)
            if time.monotonic() > self.deadline:
                raise TimeoutError(f"gave up after {self.seconds} s waiting for Orca to fall silent with the "
                                   f"{self.window!r} window active and {self.control!r} focused")
            self.probe = self._watch(max(0.0, self.deadline - time.monotonic()))


class DisplayLost(Exception):
    """Orca no longer holds the braille display, though it speaks each line
    as expected: a fault of the session's (Orca and BRLTTY), not of what the
    program gives them."""


def run_steps_in_a_sound_session(program, desktop, cells, steps=None):
    """run_steps, given one more session where Orca loses the braille display
    in the first (seen now and then on GNOME's session, with the speech right
    throughout); a second loss is a failure."""
    try:
        return run_steps(program, desktop, cells, None, steps)
    except DisplayLost as lost:
        print(f"{lost}\nthe steps are run once more, in a new session", flush=True)
    try:
        return run_steps(program, desktop, cells, None, steps)
    except DisplayLost as lost:
        return [f"{lost} (in two sessions in a row)"], len(steps or table_steps()), True


def run_steps(program, desktop, cells, listen, steps=None):
    """The steps (the table's, by default) on a desktop with a display of so
    many cells; returns the failures and how many steps were run."""
    steps = steps or table_steps()
    print(f"=== {desktop}, a braille display of {cells} cells", flush=True)
    failures = []
    steps_run = 0
    session = start_session(cells, desktop)
    try:
        position = session.log_position()
        ready = ReadyForKeys(session, SELECT, "Perpendicular Slopometer")
        ready.program_started(start_program(session, program))
        first = button("Perpendicular Slopometer")[0]
        heard = []

        def first_heard():
            nonlocal position
            position, lines = session.spoken_since(position)
            heard.extend(lines)
            return first in heard

        try:
            poll(first_heard, 30, f"the selection window to be heard ({first!r})")
        except TimeoutError as problem:
            raise TimeoutError(f"{problem}; Orca said {heard}") from None
        ready.wait(position)
        if listen is not None:
            for keys in listen:
                others = len(session.heard_for_others)
                heard = heard_after(session, keys, [])
                print(f"{keys}: {heard}\n    display: {session.display.shown_in_step}"
                      + also_heard(session.heard_for_others[others:]))
            return failures, steps_run, True
        failed_in_a_row = 0
        braille_checked = not isinstance(session.display, NoDisplay)
        if not braille_checked:
            print(f"braille: not checked: {session.display.reason}", flush=True)
        for number, (keys, expected, shown) in enumerate(steps, start=1):
            shown = on_display(expected, shown) if braille_checked else None
            steps_run += 1
            step_start = session.log_position()
            others = len(session.heard_for_others)
            heard = heard_after(session, keys, expected, shown)
            problem = difference(expected, heard)
            if problem is None and shown is not None:
                problem = shown.problem(session.display, session.display.shown_in_step)
                if problem is not None:
                    # Whether Orca held the display then, in its own words.
                    print("     Orca's braille in this step:\n       "
                          + "\n       ".join(session.braille_said_since(step_start) or ["(nothing)"]))
                    if session.display.shows_its_own_screen():
                        raise DisplayLost(f"{desktop}, {cells} cells, step {number} ({keys}): every line heard, "
                                          f"but the display shows its own screen, not Orca's: {problem}")
            print(f"{'ok  ' if problem is None else 'FAIL'} {number:2} {keys}: {heard}\n"
                  f"     display: {session.display.current()}" + also_heard(session.heard_for_others[others:]),
                  flush=True)
            if problem is not None:
                failures.append(f"{desktop}, {cells} cells, step {number} ({keys}): {problem}")
                failed_in_a_row += 1
            else:
                failed_in_a_row = 0
            if failed_in_a_row == GIVE_UP_AFTER:
                # Keys that do not reach the program, or a screen reader that
                # no longer listens: each step would wait its whole bound.
                failures.append(f"{desktop}, {cells} cells: gave up after {GIVE_UP_AFTER} failed steps in a row")
                break
    except BaseException:
        failures.append("the run ended early")  # and is told by its exception
        raise
    finally:
        if failures and hasattr(session.desktop, "server_state"):
            print(f"({session.desktop.server_state(session)})", flush=True)
        # Under autopkgtest, a failed run's logs go with its artifacts.
        session.stop(keep_logs_in=os.environ.get("AUTOPKGTEST_ARTIFACTS") if failures else None)
    return failures, steps_run, braille_checked


def main(argv):
    arguments = argparse.ArgumentParser(description="Listens to the program with Orca and reads it in braille.")
    arguments.add_argument("program")
    arguments.add_argument("--desktop", choices=DESKTOPS, default="x11",
                           help="x11 (Xvfb and openbox, the default), or GNOME's Wayland session with the program "
                                "native (wayland) or through Xwayland (xwayland)")
    arguments.add_argument("--listen", nargs="+", metavar="KEY", help="print what each key is heard as, and shown")
    arguments.add_argument("--menu-runs", type=int, metavar="N",
                           help="only Help chosen from the Perpendicular window's menu bar, N times in a row")
    arguments.add_argument("--first-steps", type=int, metavar="N",
                           help="only the table's first N steps, on a display of 40 cells (while working)")
    options = arguments.parse_args(argv[1:])
    global DESKTOP
    DESKTOP = options.desktop
    program = os.path.abspath(options.program)
    reap_orphans_here()
    print(f"Orca {ORCA}, {options.desktop}", flush=True)
    if options.listen:
        run_steps(program, options.desktop, 40, options.listen)
        return 0
    if options.menu_runs or options.first_steps:
        steps = menu_runs(options.menu_runs) if options.menu_runs else table_steps()[:options.first_steps]
        failures, steps_run, braille_checked = run_steps_in_a_sound_session(program, options.desktop, 40, steps)
        for failure in failures:
            print("FAIL:", failure)
        print(f"{'menu runs' if options.menu_runs else 'first steps'}: {steps_run - len(failures)} steps passed, "
              f"{len(failures)} failed; braille: "
              + ("checked" if braille_checked else "not checked (see above)"))
        return 1 if failures else 0
    failures = [f"phonemes: {problem}" for problem in phoneme_problems()]
    # Every display size on X11; the common one on GNOME, whose own part is
    # the keyboard and the compositor, not the display.
    sizes = DISPLAY_SIZES if options.desktop == "x11" else DISPLAY_SIZES[:1]
    checks = len(box_names())
    braille = "checked"
    for cells in sizes:
        run_failures, steps_run, braille_checked = run_steps_in_a_sound_session(program, options.desktop, cells)
        failures += run_failures
        checks += steps_run + (1 if steps_run < len(table_steps()) else 0)  # a run given up is one failure more
        if not braille_checked:
            braille = "not checked (no virtual braille display here: see above)"
            break  # one run hears it all; the display's size is all the others would change
    for failure in failures:
        print("FAIL:", failure)
    print(f"speech: {checks - len(failures)} passed, {len(failures)} failed; braille: {braille}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
