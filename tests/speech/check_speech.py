#!/usr/bin/python3
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

"""Listens to the program with Orca, as a blind student would use it: keyboard
only, on a virtual X server with openbox. Each step sends keys and compares
everything Orca speaks with the lines expected, in order; Orca's echo of the
keys themselves is left out.

    check_speech.py PROGRAM                  # the check
    check_speech.py PROGRAM --listen KEY...  # prints what each key is heard as

Speech-dispatcher's headless settings (speechd.conf, nullsynth.conf,
asoundrc) are beside this file."""

import os
import subprocess
import sys
import time

from orca_session import OrcaSession, poll

# Said when a box that was announced as selected loses its selection on
# leaving: Orca's own remark, heard for GTK entries just the same.
UNSELECTED = "Text unselected."
TIP = "Enter a value here."


def box(name, value, tip=True, unselected=True, selected=True):
    """A text box taking the focus: its name and role, its whole value (selected
    after a Tab), and its tooltip."""
    return (([UNSELECTED] if unselected else []) + [f"{name} text.", f"{value} selected." if selected else f"{value}."]
            + ([TIP] if tip else []))


def button(caption, unselected=False):
    return ([UNSELECTED] if unselected else []) + [f"{caption} push button."]


def back_in(window, name, value, selected=False, tip=True):
    """What is heard once a box is dismissed: the window, and the control that has the focus."""
    return [f"{window} frame."] + box(name, value, tip=tip, unselected=False, selected=selected)


def alert(title, text):
    return [f"alert {title}", text, "OK push button."]


PARALLEL = "Parallel Lines"
PERPEND = "Line Perpendicularity"
CAUTION = alert("Caution.", "Caution: x(2) - x(1) should not result in zero or an Overflow error will occur.")

# Each step: the keys a student presses, and every line Orca is to speak for them.
STEPS = [
    ("Tab", button("Parallel Slopometer")),
    ("Return", back_in(PARALLEL, "Line 1 x(1)", "4")),
    ("Tab", box("Line 1 x(2)", "8", unselected=False)),
    ("Tab", box("Line 1 y(1)", "10")),
    ("Tab", box("Line 1 y(2)", "20")),
    ("Tab", button("Calculate", unselected=True)),
    ("Tab", button("Clear all")),
    ("Tab", button("Default values")),
    ("Tab", button("Close")),
    ("Tab", box("Line 2 x(1)", "6", unselected=False)),
    ("Tab", box("Line 2 x(2)", "10")),
    ("Tab", box("Line 2 y(1)", "12")),
    ("Tab", box("Line 2 y(2)", "22")),
    ("Tab", box("Line 1 slope", "2.5", tip=False)),
    ("Tab", box("Line 2 slope", "2.5", tip=False)),
    ("Tab", box("Line 1 x(1)", "4")),
    ("Return", alert("Lines are Parallel!", "The given (defined) lines are parallel!")),
    ("Return", back_in(PARALLEL, "Line 1 x(1)", "4", selected=True)),
    ("shift+Tab", box("Line 2 slope", "2.5", tip=False)),
    ("shift+Tab", box("Line 1 slope", "2.5", tip=False)),
    ("shift+Tab", box("Line 2 y(2)", "22")),
    ("type:20", ["Selection deleted."]),
    ("Return", alert("Lines NOT Parallel.", "The given (defined) lines are NOT parallel.")),
    ("Return", back_in(PARALLEL, "Line 2 y(2)", "20")),
    ("F10", ["Action."]),
    ("Right", ["Read Me!!"]),
    ("Return", CAUTION),
    ("Return", back_in(PARALLEL, "Line 2 y(2)", "20")),
    ("alt", ["Action."]),
    ("Right", ["Read Me!!"]),
    ("Right", ["Help."]),
    ("Return", alert("How to use...", "Defined lines are parallel if their slopes are the same. You define the "
                     "lines by entering the points, and the program will tell you whether the lines are parallel "
                     "or not.")),
    ("Return", back_in(PARALLEL, "Line 2 y(2)", "20")),
    # A vertical line II: its x(2) made equal to its x(1).
    ("shift+Tab", box("Line 2 y(1)", "12", unselected=False)),
    ("shift+Tab", box("Line 2 x(2)", "10")),
    ("type:6", ["Selection deleted."]),
    ("Return", alert("Arithmetic Error: Division by Zero.", "Arithmetic failure: division by zero. A vertical "
                     "line, with x(2) equal to x(1), has no slope.")),
    ("Return", back_in(PARALLEL, "Line 2 x(2)", "6")),
    ("F10", ["Action."]),
    ("Down", ["Calculate."]),
    ("Down", ["Clear all."]),
    ("Down", ["Default values."]),
    ("Down", ["Close."]),
    ("Return", ["Selection Screen frame.", "Parallel Slopometer push button."]),
    ("shift+Tab", button("Perpendicular Slopometer")),
    ("Return", back_in(PERPEND, "Line 2 y(2)", "8")),
    ("Tab", box("Line 2 y(1)", "12", unselected=False)),
    ("Tab", box("Line 2 x(2)", "16")),
    ("Tab", box("Line 2 x(1)", "6")),
    ("Tab", button("Close", unselected=True)),
    ("Tab", button("Default values")),
    ("Tab", button("Clear all")),
    ("Tab", button("Calculate")),
    ("Tab", box("Line 1 y(2)", "20", unselected=False)),
    ("Tab", box("Line 1 y(1)", "10")),
    ("Tab", box("Line 1 x(2)", "8")),
    ("Tab", box("Line 1 x(1)", "4")),
    ("Tab", box("Line 1 slope", "2.5", tip=False)),
    ("Tab", box("Line 2 slope", "-0.4", tip=False)),
    ("Tab", box("Line 2 y(2)", "8")),
    ("Tab", box("Line 2 y(1)", "12")),
    ("Return", alert("Lines are Perpendicular.", "The given (defined) lines are perpendicular!")),
    ("Return", back_in(PERPEND, "Line 2 y(1)", "12", selected=True)),
    ("F10", [UNSELECTED, "Action."]),
    ("Right", ["Read Me!!"]),
    ("Right", ["Help."]),
    ("Return", alert("How to use...", "Lines are perpendicular if the slopes are negative reciprocals of each "
                     "other. You can check the perpendicularity of two lines by defining them with this program.")),
    ("Return", back_in(PERPEND, "Line 2 y(1)", "12")),
    ("alt", ["Action."]),
    ("Right", ["Read Me!!"]),
    ("Return", CAUTION),
    ("Return", back_in(PERPEND, "Line 2 y(1)", "12")),
]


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


def heard_after(session, keys, expected):
    """Sends the keys; returns every line heard once Orca has said what is
    expected (or gave up waiting for it) and then fallen silent."""
    position = session.log_position()
    send(session, keys)
    heard = []

    def has_expected():
        nonlocal position
        position, lines = session.spoken_since(position)
        heard.extend(lines)
        return all(line in heard for line in expected)

    try:
        poll(has_expected, 10, "the expected lines")
    except TimeoutError:
        return heard
    # Then silence: no new line for most of a second.
    quiet_since = time.monotonic()
    deadline = quiet_since + 5
    while time.monotonic() - quiet_since < 0.8 and time.monotonic() < deadline:
        time.sleep(0.05)
        position, lines = session.spoken_since(position)
        if lines:
            heard.extend(lines)
            quiet_since = time.monotonic()
    return heard


def difference(expected, heard):
    for index, line in enumerate(expected):
        if index >= len(heard) or heard[index] != line:
            return f"expected {line!r} (line {index + 1}), heard {heard[index:] or 'nothing more'}"
    if len(heard) > len(expected):
        return f"heard more than expected: {heard[len(expected):]}"
    return None


def start_program(session, program):
    env = dict(session.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    session.processes.append(subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                                              stderr=subprocess.DEVNULL, start_new_session=True))


def main(argv):
    program = os.path.abspath(argv[1])
    listen = argv[3:] if len(argv) > 2 and argv[2] == "--listen" else None
    session = OrcaSession(os.path.dirname(os.path.abspath(__file__)))
    failures = []
    try:
        session.start()
        position = session.log_position()
        start_program(session, program)
        poll(lambda: "Perpendicular Slopometer push button." in session.spoken_since(position)[1], 30,
             "the selection window to be heard")
        if listen is not None:
            for keys in listen:
                print(f"{keys}: {heard_after(session, keys, [])}")
            return 0
        for number, (keys, expected) in enumerate(STEPS, start=1):
            heard = heard_after(session, keys, expected)
            problem = difference(expected, heard)
            print(f"{'ok  ' if problem is None else 'FAIL'} {number:2} {keys}: {heard}")
            if problem is not None:
                failures.append(f"step {number} ({keys}): {problem}")
    finally:
        session.stop()
    for failure in failures:
        print("FAIL:", failure)
    print(f"speech: {len(STEPS) - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
