# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

"""The program as a low-vision student meets it on GNOME: on GNOME's Wayland
session, headless, native on Wayland and through Xwayland, with the
desktop's own switches turned as the student turns them (Large Text and
twice that, high contrast, the dark style), measured the way the student
would see it and a magnifier would follow it: from screenshots and from what
assistive technology is told (AT-SPI). A GTK program, zenity, is measured
beside it as the reference for how much text grows.

Usage: check_appearance.py PROGRAM"""

import os
import subprocess
import sys
import time
import traceback

from gnome_session import SCREEN, GnomeSession, poll
from screenshot_portal import ScreenshotPortal


MODES = {"wayland": "wayland", "xwayland": "xcb"}
INTERFACE = "org.gnome.desktop.interface"
A11Y = "org.gnome.desktop.a11y.interface"
END = 0xFF57  # the X keysym of End


def luminance(rgb):
    """WCAG 2's relative luminance, from its definition."""
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


class Image:
    """A screenshot's pixels, read through ImageMagick."""

    def __init__(self, path):
        size = subprocess.run(["identify", "-format", "%w %h", path], check=True, capture_output=True).stdout
        self.width, self.height = (int(n) for n in size.split())
        self.data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                                   capture_output=True).stdout

    def pixel(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.data[at:at + 3])

    def region(self, left, top, width, height):
        return [self.pixel(x, y) for y in range(max(top, 0), min(top + height, self.height))
                for x in range(max(left, 0), min(left + width, self.width))]


def changed_pixels(before, after):
    """Where two screenshots of the same screen differ."""
    row = 3 * before.width
    changed = set()
    for y in range(before.height):
        a, b = before.data[y * row:(y + 1) * row], after.data[y * row:(y + 1) * row]
        if a != b:
            changed.update((x, y) for x in range(before.width) if a[3 * x:3 * x + 3] != b[3 * x:3 * x + 3])
    return changed


def outline(x, y, width, height, corner=3):
    """The pixels along a rectangle's edges, its rounded corners left out."""
    return ([(i, j) for i in range(x + corner, x + width - corner) for j in (y, y + height - 1)]
            + [(i, j) for j in range(y + corner, y + height - corner) for i in (x, x + width - 1)])


def client_area_origin(changed, boxes):
    """The offset that puts the edges of the given boxes (x, y, width,
    height, within the window) on changed pixels and the pixels just outside
    them on unchanged ones, and how well it does, from 0 to 1: the one that
    does best. Each changed pixel is tried as the middle of the first box's
    left edge."""
    edges = [pixel for box in boxes for pixel in outline(*box)]
    outside = [pixel for x, y, w, h in boxes for pixel in outline(x - 1, y - 1, w + 2, h + 2)]
    x, y, _, height = boxes[0]
    best, best_score = None, 0.0
    for px, py in changed:
        ox, oy = px - x, py - y - height // 2
        on = sum((ox + i, oy + j) in changed for i, j in edges) / len(edges)
        if on <= best_score:
            continue
        score = on - sum((ox + i, oy + j) in changed for i, j in outside) / len(outside)
        if score > best_score:
            best, best_score = (ox, oy), score
    return best, best_score


def ground_and_text(pixels):
    """The commonest colour, and the one that stands out most from it."""
    counts = {}
    for pixel in pixels:
        counts[pixel] = counts.get(pixel, 0) + 1
    ground = max(counts, key=counts.get)
    return ground, max(counts, key=lambda colour: contrast(colour, ground))


class Check:
    def __init__(self, program):
        self.program = program
        self.passed = 0
        self.failed = 0

    def verify(self, ok, what):
        print(("PASS: " if ok else "FAIL: ") + what, flush=True)
        if ok:
            self.passed += 1
        else:
            self.failed += 1
        return ok

    def start(self):
        self.session = GnomeSession()
        self.folder = os.path.join(self.session.folder, "screenshots")  # removed with the session
        os.makedirs(self.folder)
        self.session.start()
        # pyatspi and Gio find the session's buses through the environment.
        os.environ.clear()
        os.environ.update(self.session.env)
        global pyatspi, Gio, GLib, KEYSYMS
        import pyatspi
        from gi.repository import Gio, GLib
        from desktops import KEYSYMS, RemoteKeyboard
        self.keyboard = RemoteKeyboard(self.session.env["DBUS_SESSION_BUS_ADDRESS"], poll)
        # GNOME Shell starts in its overview, over every window.
        self.keyboard.tap([KEYSYMS["Escape"]])
        self.screen = ScreenshotPortal()

    def stop(self):
        self.session.stop()

    # The program and what AT-SPI says of it.

    def find(self, accessible, predicate):
        if accessible is None:
            return None
        if predicate(accessible):
            return accessible
        for child in accessible:
            found = self.find(child, predicate)
            if found is not None:
                return found
        return None

    def open_parallel(self, mode):
        """Starts the program and opens its Parallel Lines window; returns the process and the window."""
        process = subprocess.Popen([self.program], env=dict(self.session.env, QT_QPA_PLATFORM=MODES[mode],
                                                             QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        desktop = pyatspi.Registry.getDesktop(0)
        app = poll(lambda: next((a for a in desktop if a is not None and a.name == "Slopometer"), None), 30,
                   "the program on the accessibility bus")
        button = poll(lambda: self.find(app, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON
                                        and a.name == "Parallel Slopometer"), 30, "the selection window")
        button.queryAction().doAction(0)
        window = poll(lambda: next((w for w in app if w is not None and w.name == "Parallel Lines"), None), 30,
                      "the Parallel Lines window")
        box = poll(lambda: self.find(window, lambda a: a.getRole() == pyatspi.ROLE_TEXT
                                     and a.getState().contains(pyatspi.STATE_FOCUSED)), 30,
                   "the focus in the Parallel Lines window")
        time.sleep(1)  # the window painted, and laid out for its font
        self.origin = self.extents(window)[:2]
        self.client = self.find_client_area(window, box)
        print(f"    (the window's client area is at {self.client} on the screen)", flush=True)
        return process, window, box

    def close(self, process):
        process.terminate()
        process.wait(timeout=30)

    @staticmethod
    def extents(accessible):
        """Where an object is, on the screen: x, y, width, height."""
        e = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height

    # Places within the window are measured from the screen's corner and the
    # window's place on it: Qt 6.4 gives wrong window coordinates through X
    # (the window's size carries its position), and on Wayland, where no
    # program knows where its window is, the two agree.

    def in_window(self, accessible):
        x, y, width, height = self.extents(accessible)
        return x - self.origin[0], y - self.origin[1], width, height

    def character(self, box, offset):
        x, y, width, height = box.queryText().getCharacterExtents(offset, pyatspi.DESKTOP_COORDS)
        return x - self.origin[0], y - self.origin[1], width, height

    def text_height(self, box):
        return box.queryText().getCharacterExtents(0, pyatspi.DESKTOP_COORDS)[3]

    def shoot(self, name):
        """The whole screen, as the desktop's screenshot portal takes it."""
        return Image(self.screen.take(os.path.join(self.folder, name + ".png")))

    def find_client_area(self, window, box):
        """Where the window's client area is on the screen, to the pixel.
        The screenshot portal takes the whole screen, and on Wayland no
        program knows where its window is; so the window shows where it is:
        Tab moves the focus from the focused box to the next, and both boxes'
        edges change colour, where assistive technology says the boxes are.
        Shift+Tab gives the focus back, the value selected again."""
        before = self.shoot("focus-before")
        self.keyboard.tap([KEYSYMS["Tab"]])
        focused = poll(lambda: self.find(window, lambda a: a.getRole() == pyatspi.ROLE_TEXT and a != box
                                         and a.getState().contains(pyatspi.STATE_FOCUSED)), 10,
                       "the focus on the next box")
        time.sleep(0.5)
        after = self.shoot("focus-after")
        self.keyboard.tap([KEYSYMS["shift"], KEYSYMS["Tab"]])
        poll(lambda: box.getState().contains(pyatspi.STATE_FOCUSED) or None, 10, "the focus back on the box")
        time.sleep(0.5)
        boxes = [self.in_window(box), self.in_window(focused)]
        origin, score = client_area_origin(changed_pixels(before, after), boxes)
        if origin is None or score < 0.9:
            raise RuntimeError(f"the window's place on the screen was not found: of the two boxes' edges, at best "
                               f"{score:.0%} changed colour as the focus moved")
        return origin

    # The checks.

    def text_size(self, mode):
        print(f"--- {mode}: text size", flush=True)
        measured = {}
        for factor in ("1.0", "1.25", "2.0"):
            self.session.set(INTERFACE, "text-scaling-factor", factor)
            process, window, box = self.open_parallel(mode)
            x, y, width, height = self.extents(window)
            measured[factor] = self.text_height(box)
            if factor != "1.0":
                grown = measured[factor] / measured["1.0"]
                self.verify(abs(grown / float(factor) - 1) <= 0.1,
                            f"{mode} at {factor}: the text grew {grown:.2f} times ({measured['1.0']} -> "
                            f"{measured[factor]} px), the GTK reference {self.gtk_reference_at(factor)}")
            placed = (x >= 0 and y >= 0 and x + width <= SCREEN[0] and y + height <= SCREEN[1]) \
                if mode == "xwayland" else (width <= SCREEN[0] and height <= SCREEN[1])
            self.verify(placed, f"{mode} at {factor}: the window ({width}x{height} at {x},{y}) is inside the "
                                f"{SCREEN[0]}x{SCREEN[1]} screen")
            self.captions_inside(mode, factor, window, measured[factor])
            self.caret_follows_typing(mode, factor, box)
            self.close(process)
        self.session.set(INTERFACE, "text-scaling-factor", "1.0")

    def gtk_reference_at(self, factor):
        growth = self.gtk_growth.get(factor)
        return f"{growth:.2f}" if growth else "not measured"

    def captions_inside(self, mode, factor, window, line_height):
        """A caption cut short by its label leaves ink on the label's left or
        right edge; one cut at the top or bottom has a label lower than a
        line of its text. Neither may."""
        labels = []
        self.find(window, lambda a: a.getRole() == pyatspi.ROLE_LABEL and labels.append(a))
        image = self.shoot(f"captions-{mode}-{factor}")
        ox, oy = self.client
        cut = []
        for label in labels:
            x, y, w, h = self.in_window(label)
            _, ink = ground_and_text(image.region(ox + x, oy + y, w, h))
            # The caption's own colour: a neighbour's frame drawn over the
            # label's edge is not its text.
            edges = image.region(ox + x, oy + y, 1, h) + image.region(ox + x + w - 1, oy + y, 1, h)
            if h < line_height or any(contrast(pixel, ink) < 1.5 for pixel in edges):
                cut.append(label.name)
        self.verify(labels and not cut, f"{mode} at {factor}: each of {len(labels)} captions whole inside its "
                                        f"label{'; not: ' + ', '.join(cut) if cut else ''}")

    def caret_follows_typing(self, mode, factor, box):
        # The focused box has its value selected; End, then a digit, as typed.
        for keysym in (END, ord("5")):
            self.keyboard.tap([keysym])
            time.sleep(0.3)
        text = box.queryText()
        time.sleep(0.5)
        end = text.characterCount
        cx, cy, cw, ch = self.character(box, end)
        lx, ly, lw, lh = self.character(box, end - 1)
        self.verify(cw == 0 and ch > 0 and cx == lx + lw,
                    f"{mode} at {factor}: the caret after typing ({cx},{cy} {cw}x{ch}) has the line's height, "
                    f"where the last character ends ({lx + lw})")
        # And that is where the text is drawn to.
        image = self.shoot(f"caret-{mode}-{factor}")
        ox, oy = self.client
        ground, _ = ground_and_text(image.region(ox + cx - 2 * ch, oy + cy, 2 * ch, ch))
        ink = [x for x in range(ox + cx - 2 * ch, ox + cx + ch) for y in range(oy + cy, oy + cy + ch)
               if 0 <= x < image.width and 0 <= y < image.height and contrast(image.pixel(x, y), ground) > 3]
        drawn_end = max(ink) - ox + 1 if ink else None
        self.verify(drawn_end is not None and abs(drawn_end - cx) <= max(2, ch // 8),
                    f"{mode} at {factor}: the text is drawn to x={drawn_end}, where the caret is said to be "
                    f"({cx})")

    def gtk_reference(self):
        """How much a GTK program's text grows at each text size: the height
        of zenity's one line of text, native on Wayland (GTK gives places
        within the window only there). A reference to print beside the
        program's, not a condition: where it cannot be had, it is said so."""
        heights = {}
        for factor in ("1.0", "1.25", "2.0"):
            self.session.set(INTERFACE, "text-scaling-factor", factor)
            process = subprocess.Popen(["zenity", "--entry", "--text", "Line 1 x(1):", "--entry-text", "4"],
                                       env=dict(self.session.env, GDK_BACKEND="wayland"),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                desktop = pyatspi.Registry.getDesktop(0)
                app = poll(lambda: next((a for a in desktop if a is not None and a.name == "zenity"), None), 30,
                           "zenity on the accessibility bus")
                label = poll(lambda: self.find(app, lambda a: a.getRole() == pyatspi.ROLE_LABEL
                                               and a.name == "Line 1 x(1):"), 30, "zenity's text")
                time.sleep(0.5)
                heights[factor] = label.queryComponent().getExtents(pyatspi.WINDOW_COORDS).height
            except (GLib.Error, TimeoutError) as error:
                print(f"GTK reference not measured at {factor}: {error}", flush=True)
            finally:
                self.close(process)
        self.session.set(INTERFACE, "text-scaling-factor", "1.0")
        self.gtk_growth = {factor: heights[factor] / heights["1.0"] if "1.0" in heights and heights["1.0"] else None
                           for factor in heights}
        print(f"GTK reference: a line of zenity's text {heights} px high", flush=True)

    def style(self, mode):
        print(f"--- {mode}: dark style and high contrast", flush=True)
        for name, settings in (("dark", [(INTERFACE, "color-scheme", "prefer-dark")]),
                               ("high contrast", [(A11Y, "high-contrast", "true")]),
                               ("high contrast, dark", [(A11Y, "high-contrast", "true"),
                                                        (INTERFACE, "color-scheme", "prefer-dark")])):
            for schema, key, value in settings:
                self.session.set(schema, key, value)
            process, window, box = self.open_parallel(mode)
            self.measure_look(mode, name, window, box)
            # Turned off while the program runs: it follows.
            self.session.set(A11Y, "high-contrast", "false")
            self.session.set(INTERFACE, "color-scheme", "default")
            time.sleep(1.5)
            self.measure_look(mode, f"{name}, then off again", window, box)
            self.close(process)

    def measure_look(self, mode, name, window, box):
        _, _, ww, wh = self.in_window(window)
        image = self.shoot(f"look-{mode}-{name}")
        ox, oy = self.client
        client = image.region(ox, oy, ww, wh)
        ground, _ = ground_and_text(client)
        labels = []
        self.find(window, lambda a: a.getRole() == pyatspi.ROLE_LABEL and labels.append(a))
        worst = min(contrast(*ground_and_text(image.region(ox + x, oy + y, w, h)))
                    for x, y, w, h in (self.in_window(label) for label in labels))
        bx, by, bw, bh = self.in_window(box)
        focus_edge = max(contrast(image.pixel(ox + bx, oy + by + bh // 2 + d), ground) for d in (-1, 0, 1))
        dark = luminance(ground) < 0.05
        if name.endswith("off again"):
            self.verify(not dark and worst >= 4.5, f"{mode}, {name}: a light ground again, captions at "
                                                   f"{worst:.1f}:1")
        elif name == "dark":
            self.verify(dark and worst >= 4.5, f"{mode}, {name}: a dark ground ({ground}), captions at {worst:.1f}:1")
        else:
            self.verify(dark == name.endswith("dark") and worst >= 7 and focus_edge >= 3,
                        f"{mode}, {name}: captions at {worst:.1f}:1 (7:1 asked), the focused box's edge at "
                        f"{focus_edge:.1f}:1 against the ground {ground}")


def main():
    check = Check(os.path.abspath(sys.argv[1]))
    try:
        check.start()
        check.gtk_reference()
        for mode in MODES:
            check.text_size(mode)
            check.style(mode)
    except Exception:  # a session that could not be had is a failure, said as such
        check.verify(False, "the check stopped: " + traceback.format_exc())
    finally:
        check.stop()
    print(f"appearance: {check.passed} passed, {check.failed} failed", flush=True)
    return 1 if check.failed else 0


if __name__ == "__main__":
    sys.exit(main())
