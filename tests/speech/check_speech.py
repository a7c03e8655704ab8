#!/usr/bin/python3
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

"""Listens to the program with Orca, as a blind student would use it: keyboard
only, on a virtual X server with openbox. Each step sends keys and compares
everything Orca speaks with the lines expected, in order, and looks for what
the braille line is to show; Orca's echo of the keys themselves is left out.
First, the names the program gives its boxes are put to espeak-ng, the voice
Orca speaks with, which must say "line one" and "line two".

    check_speech.py PROGRAM                  # the check
    check_speech.py PROGRAM --listen KEY...  # prints what each key is heard as

With SLOPOMETER_ORCA_LOG=FILE, Orca's debug log is kept in FILE: it shows
which event Orca presented each line for, and when it read each key.

Speech-dispatcher's headless settings (speechd.conf, nullsynth.conf,
asoundrc) are beside this file."""

import os
import re
import subprocess
import sys
import time

from orca_session import OrcaSession, poll


def orca_version():
    output = subprocess.run(["orca", "--version"], stdout=subprocess.PIPE, text=True).stdout
    match = re.search(r"(\d+)\.", output)
    return int(match.group(1)) if match else 0


ORCA = orca_version()

# Where Orca 48 (Debian 13) words a thing otherwise than Orca 43 (Debian 12),
# for reasons of its own: one entry each, with its reason. GTK's controls are
# heard the same way under each.
WORDING = {
    # The role of a push button: Orca 48 says "button".
    "button": {43: "push button", 48: "button"},
    # A box that loses its selection as the focus leaves it: Orca 43 remarks
    # on it, Orca 48 does not.
    "left selected": {43: ["Text unselected."], 48: []},
    # Typing over a selected value: Orca 43 says the selection was deleted,
    # Orca 48 that the text is no longer selected.
    "typed over": {43: ["Selection deleted."], 48: ["Text unselected."]},
    # A window as the focus comes into it: Orca 48 leaves out the full stop.
    "window": {43: "{} frame.", 48: "{} frame"},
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
    # acts on it.)
    "box in a new window": {43: False, 48: True},
    # What a command announces. Debian 12's Qt 6.4 has no announcement event,
    # and a notification appears instead, which Orca 43 speaks with its role;
    # Debian 13's Qt 6.8 announces, and Orca 48 speaks the message alone.
    "announcement": {43: ["notification.", "{}"], 48: ["{}"]},
}


def wording(key):
    table = WORDING[key]
    return table[ORCA] if ORCA in table else table[43]


def either(forms, text):
    """A line that may be heard in one of a few forms (a tuple of them)."""
    return tuple(form.format(text) for form in forms) if isinstance(forms, tuple) else forms.format(text)


def heard_as(line, expected):
    return line in expected if isinstance(expected, tuple) else line == expected


TIP = "Enter a value here."


def box(name, value, tip=True, unselected=True, selected=True):
    """A text box taking the focus: its name and role, its whole value
    (selected) and its tooltip; first Orca's remark on the box just left,
    if that one's value was selected."""
    return ((wording("left selected") if unselected else []) + [f"{name} text.", f"{value} selected." if selected
                                                                 else f"{value}."] + ([TIP] if tip else []))


def button(caption, unselected=False):
    return (wording("left selected") if unselected else []) + [f"{caption} {wording('button')}."]


def back_in(window, name, value):
    """What is heard once a box is dismissed, or a window opens: the window,
    and the box that has the focus, its value selected."""
    return [wording("window").format(window)] + box(name, value, unselected=False)


class Either(tuple):
    """Lines that may be heard in one of a few orders (a tuple of lists)."""


def in_a_new_window(window, name, value):
    """A window a key has just opened, and its box."""
    heard = back_in(window, name, value)
    if not wording("box in a new window"):
        return heard
    return Either((heard, [heard[0], value, "selected", name, f"{value} selected."]))


def box_on_braille(name, value):
    return f"{name} {value} $l"


def dialog(title, text):
    """A message box: its title, its role and its text at once, then OK."""
    return [f"{title} dialog {text}", f"OK {wording('button')}."]


def dialog_on_braille(title, text):
    return f"{title} dialog {text}"


def announced(message):
    """What a command says of itself."""
    return [line.format(message) for line in wording("announcement")]


PARALLEL = "Parallel Lines"
PERPEND = "Line Perpendicularity"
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


def shown(title_and_text):
    """A message box: (speech, braille)."""
    return dialog(*title_and_text), [dialog_on_braille(*title_and_text)]


# Each step: the keys a student presses, every line Orca is to speak for
# them, and what the braille line is to show among its lines (Orca 43 shows
# the window and the application before a control, Orca 48 the control
# alone).
STEPS = [
    ("Tab", button("Parallel Slopometer"), []),
    ("Return", in_a_new_window(PARALLEL, "Line 1 x(1)", "4"), [box_on_braille("Line 1 x(1)", "4")]),
    ("Tab", box("Line 1 x(2)", "8"), []),
    ("Tab", box("Line 1 y(1)", "10"), []),
    ("Tab", box("Line 1 y(2)", "20"), []),
    ("Tab", button("Calculate", unselected=True), []),
    ("Tab", button("Clear all"), []),
    ("Tab", button("Default values"), []),
    ("Tab", button("Close"), []),
    ("Tab", box("Line 2 x(1)", "6", unselected=False), []),
    ("Tab", box("Line 2 x(2)", "10"), []),
    ("Tab", box("Line 2 y(1)", "12"), []),
    ("Tab", box("Line 2 y(2)", "22"), []),
    ("Tab", box("Line 1 slope", "2.5", tip=False), []),
    ("Tab", box("Line 2 slope", "2.5", tip=False), []),
    ("Tab", box("Line 1 x(1)", "4"), []),
    ("Return", *shown(PARALLEL_TEXT)),
    ("Return", back_in(PARALLEL, "Line 1 x(1)", "4"), [box_on_braille("Line 1 x(1)", "4")]),
    ("shift+Tab", box("Line 2 slope", "2.5", tip=False), []),
    ("shift+Tab", box("Line 1 slope", "2.5", tip=False), []),
    ("shift+Tab", box("Line 2 y(2)", "22"), []),
    ("type:20", wording("typed over"), []),
    ("Return", *shown(NOT_PARALLEL_TEXT)),
    # After OK the value typed before is selected: typing replaces it.
    ("Return", back_in(PARALLEL, "Line 2 y(2)", "20"), [box_on_braille("Line 2 y(2)", "20")]),
    ("F10", ["Action."], []),
    ("Right", ["Read Me!!"], []),
    ("Return", *shown(CAUTION_TEXT)),
    ("Return", back_in(PARALLEL, "Line 2 y(2)", "20"), []),
    ("alt", ["Action."], []),
    ("Right", ["Read Me!!"], []),
    ("Right", ["Help."], []),
    ("Return", *shown(PARALLEL_HELP)),
    ("Return", back_in(PARALLEL, "Line 2 y(2)", "20"), []),
    # A vertical line II: its x(2) made equal to its x(1).
    ("shift+Tab", box("Line 2 y(1)", "12"), []),
    ("shift+Tab", box("Line 2 x(2)", "10"), []),
    ("type:6", wording("typed over"), []),
    ("Return", *shown(DIVISION_TEXT)),
    ("Return", back_in(PARALLEL, "Line 2 x(2)", "6"), []),
    # Clear all and Default values, by menu and by button: each said once.
    ("F10", ["Action."], []),
    ("Down", ["Calculate."], []),
    ("Down", ["Clear all."], []),
    ("Return", box("Line 2 x(2)", "", unselected=False, selected=False)[:1] + [TIP] + announced("All boxes cleared."),
     ["All boxes cleared."]),
    ("type:7", [], []),
    ("F10", ["Action."], []),
    ("Down", ["Calculate."], []),
    ("Down", ["Clear all."], []),
    ("Down", ["Default values."], []),
    ("Return", box("Line 2 x(2)", "10", unselected=False) + announced("Default values restored."),
     ["Default values restored."]),
    ("shift+Tab", box("Line 2 x(1)", "6"), []),
    ("shift+Tab", button("Close", unselected=True), []),
    ("shift+Tab", button("Default values"), []),
    ("shift+Tab", button("Clear all"), []),
    ("Return", announced("All boxes cleared."), ["All boxes cleared."]),
    ("Tab", button("Default values"), []),
    ("Return", announced("Default values restored."), ["Default values restored."]),
    ("F10", ["Action."], []),
    ("Down", ["Calculate."], []),
    ("Down", ["Clear all."], []),
    ("Down", ["Default values."], []),
    ("Down", ["Close."], []),
    ("Return", [either(wording("window after a window closes"), "Selection Screen"),
                f"Parallel Slopometer {wording('button')}."], []),
    ("shift+Tab", button("Perpendicular Slopometer"), []),
    ("Return", in_a_new_window(PERPEND, "Line 2 y(2)", "8"), [box_on_braille("Line 2 y(2)", "8")]),
    ("Tab", box("Line 2 y(1)", "12"), []),
    ("Tab", box("Line 2 x(2)", "16"), []),
    ("Tab", box("Line 2 x(1)", "6"), []),
    ("Tab", button("Close", unselected=True), []),
    ("Tab", button("Default values"), []),
    ("Tab", button("Clear all"), []),
    ("Tab", button("Calculate"), []),
    ("Tab", box("Line 1 y(2)", "20", unselected=False), []),
    ("Tab", box("Line 1 y(1)", "10"), []),
    ("Tab", box("Line 1 x(2)", "8"), []),
    ("Tab", box("Line 1 x(1)", "4"), []),
    ("Tab", box("Line 1 slope", "2.5", tip=False), []),
    ("Tab", box("Line 2 slope", "-0.4", tip=False), []),
    ("Tab", box("Line 2 y(2)", "8"), []),
    ("Tab", box("Line 2 y(1)", "12"), []),
    ("Return", *shown(PERPENDICULAR_TEXT)),
    ("Return", back_in(PERPEND, "Line 2 y(1)", "12"), []),
    ("F10", ["Action."], []),
    ("Right", ["Read Me!!"], []),
    ("Right", ["Help."], []),
    ("Return", *shown(PERPEND_HELP)),
    ("Return", back_in(PERPEND, "Line 2 y(1)", "12"), []),
    ("alt", ["Action."], []),
    ("Right", ["Read Me!!"], []),
    ("Return", *shown(CAUTION_TEXT)),
    ("Return", back_in(PERPEND, "Line 2 y(1)", "12"), []),
]

# How espeak-ng (`espeak-ng -q -x`, its phonemes) is to say each box's name:
# the line by its number, never "line eye" or "line roman two".
LINE_PHONEMES = {"Line 1": "l'aIn w'0n", "Line 2": "l'aIn t'u:"}


def send(session, keys):
    if keys.startswith("type:"):
        session.run(["xdotool", "type", "--delay", "50", keys[5:]])
    elif keys == "alt":
        # An instant Alt reaches Qt only some of the time; a held one always does.
        session.run(["xdotool", "keydown", "alt"])
        time.sleep(0.1)
        session.run(["xdotool", "keyup", "alt"])
    else:
        session.run(["xdotool", "key", keys])


def heard_after(session, keys, expected, expected_braille=()):
    """Sends the keys; returns every line heard and every braille line shown
    once Orca has said and shown what is expected (or gave up waiting for it)
    and then fallen silent."""
    position = session.log_position()
    send(session, keys)
    heard, braille = [], []

    def has_expected():
        nonlocal position
        position, lines, shown_lines = session.heard_since(position)
        heard.extend(lines)
        braille.extend(shown_lines)
        forms = expected if isinstance(expected, Either) else [expected]
        return (any(all(any(heard_as(line, wanted) for line in heard) for wanted in form) for form in forms)
                and all(any(line in shown for shown in braille) for line in expected_braille))

    try:
        poll(has_expected, 10, "the expected lines")
    except TimeoutError:
        return heard, braille
    # Then silence: no new line for most of a second.
    quiet_since = time.monotonic()
    deadline = quiet_since + 5
    while time.monotonic() - quiet_since < 0.8 and time.monotonic() < deadline:
        time.sleep(0.05)
        position, lines, shown_lines = session.heard_since(position)
        braille.extend(shown_lines)
        if lines:
            heard.extend(lines)
            quiet_since = time.monotonic()
    return heard, braille


def difference(expected, heard, expected_braille, braille):
    if isinstance(expected, Either):
        problems = [difference(form, heard, expected_braille, braille) for form in expected]
        return None if None in problems else problems[0]
    for index, line in enumerate(expected):
        if index >= len(heard) or not heard_as(heard[index], line):
            return f"expected {line!r} (line {index + 1}), heard {heard[index:] or 'nothing more'}"
    if len(heard) > len(expected):
        return f"heard more than expected: {heard[len(expected):]}"
    for line in expected_braille:
        if not any(line in shown for shown in braille):
            return f"expected the braille line to show {line!r}, it showed {braille}"
    return None


def box_names():
    """The boxes' names, as the steps expect to hear them."""
    names = set()
    for _, heard, _ in STEPS:
        lines = heard[0] if isinstance(heard, Either) else heard
        names.update(line[:-len(" text.")] for line in lines if isinstance(line, str) and line.endswith(" text."))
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


def start_session():
    """A session with Orca listening. Now and then Orca does not say that it
    is on within the wait, when sessions follow each other closely; it is
    given one more start in a new session."""
    speech_files = os.path.dirname(os.path.abspath(__file__))
    session = OrcaSession(speech_files)
    try:
        session.start()
        return session
    except TimeoutError as problem:
        print(f"Orca did not start ({problem}); starting a new session")
        session.stop()
    session = OrcaSession(speech_files)
    try:
        session.start()
    except BaseException:
        session.stop()
        raise
    return session


def start_program(session, program):
    env = dict(session.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    session.processes.append(subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                                              stderr=subprocess.DEVNULL, start_new_session=True))


def main(argv):
    program = os.path.abspath(argv[1])
    listen = argv[3:] if len(argv) > 2 and argv[2] == "--listen" else None
    print(f"Orca {ORCA}")
    failures = [] if listen is not None else [f"phonemes: {problem}" for problem in phoneme_problems()]
    session = start_session()
    try:
        position = session.log_position()
        start_program(session, program)
        first = f"Perpendicular Slopometer {wording('button')}."
        poll(lambda: first in session.spoken_since(position)[1], 30, "the selection window to be heard")
        if listen is not None:
            for keys in listen:
                heard, braille = heard_after(session, keys, [])
                print(f"{keys}: {heard}\n    braille: {braille}")
            return 0
        for number, (keys, expected, expected_braille) in enumerate(STEPS, start=1):
            heard, braille = heard_after(session, keys, expected, expected_braille)
            problem = difference(expected, heard, expected_braille, braille)
            print(f"{'ok  ' if problem is None else 'FAIL'} {number:2} {keys}: {heard}")
            if problem is not None:
                failures.append(f"step {number} ({keys}): {problem}")
    finally:
        session.stop()
    for failure in failures:
        print("FAIL:", failure)
    checks = len(STEPS) + len(box_names())
    print(f"speech: {checks - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
