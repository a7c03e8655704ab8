# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

"""The program as a low-vision student meets it on GNOME: on GNOME's Wayland
session, headless, native on Wayland and through Xwayland, with the
desktop's own switches turned as the student turns them (Large Text and
twice that, high contrast, the dark style), measured the way the student
would see it and a magnifier would follow it: from screenshots and from what
assistive technology is told (AT-SPI). A GTK program, zenity, is measured
beside it as the reference for how much text grows. Each screen size has a
session of its own: GNOME Shell's virtual monitor keeps the size it starts
with.

Usage: check_appearance.py PROGRAM [--screen WIDTHxHEIGHT]
(without --screen, every screen of SCREENS, each in a process of its own, as
pyatspi keeps the first accessibility bus it finds)"""

import os
import re
import subprocess
import sys
import time
import traceback

from gnome_session import FONT_NAME, FONTS, GnomeSession, font_folders, poll
from screenshot_portal import ScreenshotPortal

# Each screen, the text sizes the program is opened at on it, whether Large
# Text is switched while it runs, and whether the styles are checked (their
# colours do not depend on the screen). 1366x768 is a common school laptop's;
# on it the design at text size 2 cannot fit, and the text must grow as much
# as fits instead. At 1024x768, 1.25 is the one size checked; 1.0 is opened
# there only to have the text's height to compare with.
SCREENS = {
    (1280, 1024): (("1.0", "1.25", "2.0"), True, True),
    (1366, 768): (("1.0", "1.25", "2.0"), True, False),
    (1024, 768): (("1.25",), False, False),
}
LIVE = ("2.0", "1.0")  # from 1.0, with the program running
FONT_FILES = (".ttf", ".otf", ".ttc", ".pfb", ".pfa", ".pcf", ".pcf.gz", ".otb", ".woff", ".woff2")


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


def top_bar_height(image):
    """GNOME's top bar, from a screenshot: the commonest length, over the
    screen's columns, of the run of the top row's colour downwards. A column
    through the bar's text or buttons ends sooner; below the bar a window or
    the desktop's ground differs from the bar's black."""
    runs = {}
    for x in range(image.width):
        top, y = image.pixel(x, 0), 1
        while y < image.height and image.pixel(x, y) == top:
            y += 1
        runs[y] = runs.get(y, 0) + 1
    return max(runs, key=runs.get)


def drawn_rectangle(before, after, below):
    """The rectangle around the pixels that changed from BEFORE to AFTER
    from row BELOW down (x, y, width, height), or None."""
    changed = [pixel for pixel in changed_pixels(before, after) if pixel[1] >= below]
    if not changed:
        return None
    xs, ys = [x for x, _ in changed], [y for _, y in changed]
    return min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1


def fonts_mapped(pid):
    """The font files a process draws with: FreeType maps each font file it
    opens, so they are in the process's memory map, whoever chose them."""
    with open(f"/proc/{pid}/maps") as maps:
        paths = {line.split(None, 5)[5].strip() for line in maps if len(line.split(None, 5)) == 6}
    return sorted(path for path in paths if path.endswith(FONT_FILES))


def ground_and_text(pixels):
    """The commonest colour, and the one that stands out most from it."""
    counts = {}
    for pixel in pixels:
        counts[pixel] = counts.get(pixel, 0) + 1
    ground = max(counts, key=counts.get)
    return ground, max(counts, key=lambda colour: contrast(colour, ground))


class Check:
    def __init__(self, program, screen):
        self.program = program
        self.screen_size = screen
        self.passed = 0
        self.failed = 0
        self.gtk_growth = {}
        self.text_at_1 = {}  # the text's height at text size 1, on each path
        self.frame_margins = {}  # Qt's own title bar and edges on Wayland, at each text size
        self.fonts_checked = set()

    def verify(self, ok, what):
        print(("PASS: " if ok else "FAIL: ") + what, flush=True)
        if ok:
            self.passed += 1
        else:
            self.failed += 1
        return ok

    def start(self):
        self.session = GnomeSession(self.screen_size)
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
        matched = {name: self.session.run(["fc-match", "-f", "%{family[0]} (%{file})", name]).decode()
                   for name in ("Sans Serif", FONT_NAME.rsplit(" ", 1)[0])}
        print(f"fonts: only {', '.join(FONTS)} ({', '.join(font_folders())}); the desktop's font "
              f"{FONT_NAME!r}; fc-match in the session: {matched}", flush=True)

    def stop(self):
        self.session.stop()

    def fonts_only_ours(self, who, pid):
        """Measures taken with other fonts than the session's would be other
        figures: each program must draw with FONTS' files alone."""
        used = fonts_mapped(pid)
        others = [path for path in used if os.path.dirname(path) not in font_folders()]
        self.verify(used and not others, f"{who} draws with {', '.join(map(os.path.basename, used)) or 'no font file'}"
                                         f"{', not ours: ' + ', '.join(others) if others else ''}")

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

    def focused(self, window, role, other_than=None):
        """The control of ROLE that has the focus in WINDOW, while WINDOW is
        the active window: what a user waits for before pressing a key."""
        if not window.getState().contains(pyatspi.STATE_ACTIVE):
            return None
        return self.find(window, lambda a: a.getRole() == role and a != other_than
                         and a.getState().contains(pyatspi.STATE_FOCUSED))

    def open_parallel(self, mode, factor=None):
        """Starts the program and opens its Parallel Lines window; returns the
        process and the window. With FACTOR, the text size set, the selection
        window is checked whole on the screen first, against a screenshot of
        the empty desktop."""
        empty = self.empty_desktop(f"empty-{mode}-{factor}") if factor else None
        process = subprocess.Popen([self.program], env=dict(self.session.env, QT_QPA_PLATFORM=MODES[mode],
                                                             QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        desktop = pyatspi.Registry.getDesktop(0)
        app = poll(lambda: next((a for a in desktop if a is not None and a.name == "Slopometer"), None), 30,
                   "the program on the accessibility bus")
        selection = poll(lambda: next((w for w in app if w is not None and w.name == "Selection Screen"), None), 30,
                         "the selection window")
        choice = poll(lambda: self.focused(selection, pyatspi.ROLE_PUSH_BUTTON), 30,
                      "the focus in the selection window")
        if factor:
            self.selection_whole(mode, factor, selection, choice, empty)
        button = self.find(app, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == "Parallel Slopometer")
        button.queryAction().doAction(0)
        window = poll(lambda: next((w for w in app if w is not None and w.name == "Parallel Lines"), None), 30,
                      "the Parallel Lines window")
        self.box = poll(lambda: self.focused(window, pyatspi.ROLE_TEXT), 30, "the focus in the Parallel Lines window")
        time.sleep(1)  # the window painted, and laid out for its font
        self.locate(window)
        if mode not in self.fonts_checked:
            self.fonts_checked.add(mode)
            self.fonts_only_ours(f"the program on {mode}", process.pid)
        return process, window, self.box

    def locate(self, window):
        self.origin = self.extents(window)[:2]
        self.client = self.find_client_area(window, self.box, pyatspi.ROLE_TEXT)
        print(f"    (the window's client area is at {self.client} on the screen)", flush=True)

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

    def in_window(self, accessible, origin=None):
        x, y, width, height = self.extents(accessible)
        origin = origin or self.origin
        return x - origin[0], y - origin[1], width, height

    def character(self, box, offset):
        x, y, width, height = box.queryText().getCharacterExtents(offset, pyatspi.DESKTOP_COORDS)
        return x - self.origin[0], y - self.origin[1], width, height

    def text_height(self, box):
        return box.queryText().getCharacterExtents(0, pyatspi.DESKTOP_COORDS)[3]

    def shoot(self, name):
        """The whole screen, as the desktop's screenshot portal takes it."""
        return Image(self.screen.take(os.path.join(self.folder, name + ".png")))

    def empty_desktop(self, name):
        """A screenshot of the desktop with no window on it, the ground one
        colour below the top bar: a window just closed may still be on the
        screen for a moment."""
        def empty():
            image = self.shoot(name)
            row = 3 * image.width
            below = image.data[row * top_bar_height(image):]
            return below == below[:3] * (len(below) // 3) and image
        return poll(empty, 10, "the desktop without a window")

    def find_client_area(self, window, control, role):
        """Where the window's client area is on the screen, to the pixel.
        The screenshot portal takes the whole screen, and on Wayland no
        program knows where its window is; so the window shows where it is:
        Tab moves the focus from the focused control to the next of its kind,
        and both controls' edges change colour, where assistive technology
        says the controls are. Shift+Tab gives the focus back (a text box's
        value selected again). On a busy machine a screenshot may come while
        the window is still being drawn anew (for the focus, or for a text
        size just applied): the round is tried again, three times at most."""
        origin = self.extents(window)[:2]
        best = 0.0
        for attempt in range(3):
            poll(lambda: self.focused(window, role) == control or None, 10,
                 "the focus on the control, the window active")
            time.sleep(0.5 * attempt)
            before = self.shoot("focus-before")
            self.keyboard.tap([KEYSYMS["Tab"]])
            focused = poll(lambda: self.focused(window, role, other_than=control), 10, "the focus on the next control")
            time.sleep(0.5 * (attempt + 1))
            after = self.shoot("focus-after")
            self.keyboard.tap([KEYSYMS["shift"], KEYSYMS["Tab"]])
            poll(lambda: control.getState().contains(pyatspi.STATE_FOCUSED) or None, 10,
                 "the focus back on the control")
            time.sleep(0.5)
            boxes = [self.in_window(control, origin), self.in_window(focused, origin)]
            found, score = client_area_origin(changed_pixels(before, after), boxes)
            if found is not None and score >= 0.9:
                return found
            best = max(best, score)
            print(f"    (the window's place not found in round {attempt + 1}: at best {score:.0%} of the two "
                  f"controls' edges changed colour; again)", flush=True)
        raise RuntimeError(f"the window's place on the screen was not found: of the two controls' edges, at "
                           f"best {best:.0%} changed colour as the focus moved, in three rounds")

    # Whole on the screen: the frame from what the desktop itself says of it
    # (the X server on Xwayland; on Wayland, where Qt draws the title bar
    # itself, the screenshot), below the top bar, which a screenshot shows.

    def x_frame(self, title):
        """The window's frame as the X server has it: the client window's
        place and size, and the frame extents the window manager sets around
        it (left, right, top, bottom: the title bar is the top)."""
        def frame():
            for wid in re.findall(rb"0x[0-9a-f]+", self.session.run(["xprop", "-root", "_NET_CLIENT_LIST"])):
                props = self.session.run(["xprop", "-id", wid, "_NET_WM_NAME", "_NET_FRAME_EXTENTS"]).decode()
                extents = re.search(r"_NET_FRAME_EXTENTS\(CARDINAL\) = (\d+), (\d+), (\d+), (\d+)", props)
                if f'= "{title}"' in props and extents:
                    info = self.session.run(["xwininfo", "-id", wid]).decode()
                    x, y, width, height = (int(re.search(rf"{key}:\s+(-?\d+)", info).group(1)) for key in
                                           ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))
                    left, right, top, bottom = (int(n) for n in extents.groups())
                    return (x - left, y - top, width + left + right, height + top + bottom), (x, y), top
            return None
        return poll(frame, 10, f"the X server's frame of {title}")

    def controls_outside(self, window, width, height):
        """The window's controls, and the names of those not wholly inside
        its client area (WIDTH x HEIGHT)."""
        controls = []
        self.find(window, lambda a: a.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_LABEL)
                  and controls.append(a))
        outside = [c.name or c.getRoleName() for c in controls
                   for x, y, w, h in [self.in_window(c, self.extents(window)[:2])]
                   if x < 0 or y < 0 or x + w > width or y + h > height]
        return controls, outside

    def whole(self, what, image, window, frame, title_bar, client, room=0):
        """Checks the frame (x, y, width, height on the screen) below the top
        bar and inside the screen, with ROOM px to spare on each side, and the
        client area's right and bottom edges and every control inside the
        screen too."""
        screen_width, screen_height = self.screen_size
        bar = top_bar_height(image)
        _, _, width, height = self.extents(window)
        right, bottom = client[0] + width, client[1] + height
        controls, outside = self.controls_outside(window, width, height)
        if frame is None:
            return self.verify(False, f"{what}: its frame is not known (Qt's title bar was not measured at this "
                                      f"text size)")
        fx, fy, fw, fh = frame
        past = {"under the top bar": bar + room - fy, "past the left edge": room - fx,
                "past the right edge": max(fx + fw, right) + room - screen_width,
                "past the bottom edge": max(fy + fh, bottom) + room - screen_height}
        over = ", ".join(f"{px} px {side}" for side, px in past.items() if px > 0)
        return self.verify(
            not over and not outside,
            f"{what}: whole on the {screen_width}x{screen_height} screen below the top bar ({bar} px high)"
            f"{f', {room} px to spare all round' if room else ''}: its frame {fw}x{fh} at {fx},{fy} (title bar "
            f"{title_bar} px), its client area's right and bottom edges at {right},{bottom}, each of {len(controls)} "
            f"controls inside the client area{'; not: ' + over if over else ''}"
            f"{'; outside: ' + ', '.join(outside) if outside else ''}")

    def fits(self, what, image, window, frame, title_bar):
        """Checks the frame (x, y, width, height on the screen) no larger than
        the screen's room below the top bar, and every control inside the
        client area: for a window that grew where it stands on Wayland, where
        no program may place its window and the compositor keeps it where it
        stood (as it keeps a GTK program's); where it stands is printed."""
        screen_width, screen_height = self.screen_size
        bar = top_bar_height(image)
        _, _, width, height = self.extents(window)
        controls, outside = self.controls_outside(window, width, height)
        if frame is None:
            return self.verify(False, f"{what}: its frame is not known (Qt's title bar was not measured at this "
                                      f"text size)")
        fx, fy, fw, fh = frame
        over = ", ".join(f"{px} px too {side}" for side, px in
                         (("wide", fw - screen_width), ("tall", fh - (screen_height - bar))) if px > 0)
        return self.verify(
            not over and not outside,
            f"{what}: fits the {screen_width}x{screen_height} screen's room below the top bar ({bar} px high): its "
            f"frame {fw}x{fh} (title bar {title_bar} px; kept by the compositor at {fx},{fy}), each of "
            f"{len(controls)} controls inside the client area{'; not: ' + over if over else ''}"
            f"{'; outside: ' + ', '.join(outside) if outside else ''}")

    def selection_whole(self, mode, factor, window, choice, empty):
        """The selection window, small at every text size, has room all round
        on the screen; on Wayland it also gives the size of Qt's own title bar
        and edges at this text size, for the Parallel Lines window, which may
        fill the screen."""
        # Painted and laid out: two screenshots alike, and the window's size
        # and its controls' places, as assistive technology is told them,
        # alike too and each control inside. The desktop's text size comes
        # from its portal while the window is up: a window caught while it
        # takes it on is laid out anew a moment later. Should it never be
        # whole, the window as painted is judged, and the verdict says why.
        def laid_out():
            size = self.extents(window)
            controls, outside = self.controls_outside(window, size[2], size[3])
            return size, [self.extents(c) for c in controls], not outside

        def shown(whole):
            shots.append(self.shoot(f"selection-{mode}-{factor}"))
            layouts.append(laid_out())
            alike = len(shots) > 1 and shots[-1].data == shots[-2].data
            settled = layouts[-1] == layouts[-2] and layouts[-1][2] if len(layouts) > 1 else False
            return alike and (settled or not whole) \
                and drawn_rectangle(empty, shots[-1], top_bar_height(shots[-1])) and shots[-1]
        shots, layouts = [], []
        try:
            image = poll(lambda: shown(whole=True), 10, "the selection window painted and laid out")
        except TimeoutError:
            image = poll(lambda: shown(whole=False), 10, "the selection window on the screen, painted")
        client = self.find_client_area(window, choice, pyatspi.ROLE_PUSH_BUTTON)
        _, _, width, height = self.extents(window)
        what = f"{self.screen_name} {mode} at {factor}: the selection window"
        if mode == "xwayland":
            frame, _, title_bar = self.x_frame("Selection Screen")
            self.whole(what, image, window, frame, title_bar, client)
            return
        # What the window drew, as against the empty desktop: whole only with
        # room to spare, as the top bar or the screen's edge would hide where
        # it ends.
        frame = drawn_rectangle(empty, image, top_bar_height(image))
        title_bar = None
        if frame:
            x, y, w, h = frame
            margins = (client[0] - x, client[1] - y, x + w - client[0] - width, y + h - client[1] - height)
            title_bar = margins[1]
            print(f"    (Qt's frame on Wayland at {factor}: title bar {margins[1]} px, edges {margins[0]}, "
                  f"{margins[2]} and {margins[3]} px)", flush=True)
        if self.whole(what, image, window, frame, title_bar, client, room=1):
            self.frame_margins[factor] = margins

    def parallel_whole(self, mode, what, factor, image, window, grown_in_place=False):
        """Checks the window whole; returns its frame, the top bar's height
        and whether it is whole. On Wayland its frame is its client area with
        Qt's title bar and edges around it, as measured on the selection
        window at the same text size."""
        if mode == "xwayland":
            frame, at, title_bar = self.x_frame("Parallel Lines")
            print(f"    (the client area at {at} per the X server)", flush=True)
        else:
            margins = self.frame_margins.get(factor)
            frame = title_bar = None
            if margins:
                left, top, right, bottom = margins
                _, _, width, height = self.extents(window)
                frame = (self.client[0] - left, self.client[1] - top, width + left + right, height + top + bottom)
                title_bar = top
        if grown_in_place and mode == "wayland":
            return frame, top_bar_height(image), self.fits(what, image, window, frame, title_bar)
        return frame, top_bar_height(image), self.whole(what, image, window, frame, title_bar, self.client)

    @property
    def screen_name(self):
        return f"{self.screen_size[0]}x{self.screen_size[1]}"

    # The checks.

    def grew(self, mode, what, factor, height, placed):
        """The text grows by the factor (within 10 %), or, where the design
        at that size cannot fit, as much as fits: less, and the window then
        whole and filling the screen's room below the top bar, across or
        down, within 10 %."""
        frame, bar, whole = placed
        grown = height / self.text_at_1[mode]
        screen_width, screen_height = self.screen_size
        fills = whole and (frame[2] >= 0.9 * screen_width or frame[3] >= 0.9 * (screen_height - bar))
        as_asked = abs(grown / float(factor) - 1) <= 0.1
        self.verify(as_asked or (1 < grown < float(factor) and fills),
                    f"{what}: the text grew {grown:.2f} times ({self.text_at_1[mode]} -> {height} px)"
                    f"{'' if as_asked else ', as much as fits' if fills else ''}, the GTK reference "
                    f"{self.gtk_reference_at(factor)}")

    def text_size(self, mode, factors):
        print(f"--- {self.screen_name}, {mode}: text size", flush=True)
        if "1.0" not in factors:
            self.session.set(INTERFACE, "text-scaling-factor", "1.0")
            process, _, box = self.open_parallel(mode)
            self.text_at_1[mode] = self.text_height(box)
            self.close(process)
        for factor in factors:
            self.session.set(INTERFACE, "text-scaling-factor", factor)
            what = f"{self.screen_name} {mode} at {factor}"
            process, window, box = self.open_parallel(mode, factor)
            height = self.text_height(box)
            image = self.shoot(f"captions-{mode}-{factor}")
            placed = self.parallel_whole(mode, f"{what}: the Parallel Lines window", factor, image, window,
                                         grown_in_place=True)
            if factor == "1.0":
                self.text_at_1[mode] = height
            else:
                self.grew(mode, what, factor, height, placed)
            self.captions_inside(what, window, height, image)
            self.caret_follows_typing(what, box)
            self.close(process)
        self.session.set(INTERFACE, "text-scaling-factor", "1.0")

    def live(self, mode):
        """Large Text switched while the program runs: the text follows, and
        the window is whole on the screen again, each time."""
        print(f"--- {self.screen_name}, {mode}: text size switched while the program runs", flush=True)
        self.session.set(INTERFACE, "text-scaling-factor", "1.0")
        process, window, box = self.open_parallel(mode)
        height, before = self.text_height(box), "1.0"
        for factor in LIVE:
            what = f"{self.screen_name} {mode}, switched from {before} to {factor} while it runs"
            before = factor
            self.session.set(INTERFACE, "text-scaling-factor", factor)
            try:
                poll(lambda: self.text_height(box) != height or None, 10, "the text to follow")
            except TimeoutError:
                pass  # said below, as a text that did not grow
            # Laid out for its new font, the window may have been placed anew.
            poll(self.settled(window), 10, "the window to keep its size")
            time.sleep(1)  # painted at that size
            height = self.text_height(box)
            self.locate(window)
            image = self.shoot(f"live-{mode}-{factor}")
            placed = self.parallel_whole(mode, f"{what}: the Parallel Lines window", factor, image, window,
                                         grown_in_place=True)
            self.grew(mode, what, factor, height, placed)
            self.captions_inside(what, window, height, image)
        self.close(process)

    def settled(self, window):
        """A condition to poll: the window's size the same twice running."""
        sizes = []

        def same_twice():
            sizes.append(self.extents(window)[2:])
            time.sleep(0.2)
            return len(sizes) > 1 and sizes[-1] == sizes[-2]
        return same_twice

    def gtk_reference_at(self, factor):
        growth = self.gtk_growth.get(factor)
        return f"{growth:.2f}" if growth else "not measured"

    def captions_inside(self, what, window, line_height, image):
        """A caption cut short by its label leaves ink on the label's left or
        right edge; one cut at the top or bottom has a label lower than a
        line of its text. Neither may."""
        labels = []
        self.find(window, lambda a: a.getRole() == pyatspi.ROLE_LABEL and labels.append(a))
        ox, oy = self.client
        cut = []
        for label in labels:
            x, y, w, h = self.in_window(label)
            seen = image.region(ox + x, oy + y, w, h)
            if len(seen) < w * h:  # partly off the screen
                cut.append(label.name)
                continue
            _, ink = ground_and_text(seen)
            # The caption's own colour: a neighbour's frame drawn over the
            # label's edge is not its text.
            edges = image.region(ox + x, oy + y, 1, h) + image.region(ox + x + w - 1, oy + y, 1, h)
            if h < line_height or any(contrast(pixel, ink) < 1.5 for pixel in edges):
                cut.append(label.name)
        self.verify(labels and not cut, f"{what}: each of {len(labels)} captions whole inside its "
                                        f"label{'; not: ' + ', '.join(cut) if cut else ''}")

    def caret_follows_typing(self, what, box):
        # The focused box has its value selected; End, then a digit, as typed.
        text = box.queryText()
        length = text.characterCount
        self.keyboard.tap([END])
        poll(lambda: text.caretOffset == length, 10, "the caret at the end")
        self.keyboard.tap([ord("5")])
        poll(lambda: text.characterCount == length + 1, 10, "the digit typed")
        time.sleep(0.5)  # painted
        end = text.characterCount
        cx, cy, cw, ch = self.character(box, end)
        lx, ly, lw, lh = self.character(box, end - 1)
        self.verify(cw == 0 and ch > 0 and cx == lx + lw,
                    f"{what}: the caret after typing ({cx},{cy} {cw}x{ch}) has the line's height, "
                    f"where the last character ends ({lx + lw})")
        # And that is where the text is drawn to.
        image = self.shoot("caret")
        ox, oy = self.client
        ground, _ = ground_and_text(image.region(ox + cx - 2 * ch, oy + cy, 2 * ch, ch))
        ink = [x for x in range(ox + cx - 2 * ch, ox + cx + ch) for y in range(oy + cy, oy + cy + ch)
               if 0 <= x < image.width and 0 <= y < image.height and contrast(image.pixel(x, y), ground) > 3]
        drawn_end = max(ink) - ox + 1 if ink else None
        self.verify(drawn_end is not None and abs(drawn_end - cx) <= max(2, ch // 8),
                    f"{what}: the text is drawn to x={drawn_end}, where the caret is said to be ({cx})")

    def gtk_reference(self, factors):
        """How much a GTK program's text grows at each text size: the height
        of zenity's one line of text, native on Wayland (GTK gives places
        within the window only there). A reference to print beside the
        program's, not a condition: where it cannot be had, it is said so.
        What it and GNOME Shell draw with is checked, though."""
        heights = {}
        for factor in ("1.0", *(f for f in factors if f != "1.0")):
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
                if factor == "1.0":
                    self.fonts_only_ours("zenity", process.pid)
            except (GLib.Error, TimeoutError) as error:
                print(f"GTK reference not measured at {factor}: {error}", flush=True)
            finally:
                self.close(process)
        self.session.set(INTERFACE, "text-scaling-factor", "1.0")
        self.fonts_only_ours("GNOME Shell", self.session.shell.pid)
        self.gtk_growth = {factor: heights[factor] / heights["1.0"] if "1.0" in heights and heights["1.0"] else None
                           for factor in heights}
        print(f"GTK reference: a line of zenity's text {heights} px high", flush=True)

    def style(self, mode):
        print(f"--- {self.screen_name}, {mode}: dark style and high contrast", flush=True)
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
        def weakest_edge(text_box):
            """The side of a text box whose edge stands out least from the
            ground, and how much: each side sampled at its middle, a pixel
            either way across it."""
            x, y, w, h = self.in_window(text_box)
            sides = {"left": [(x + d, y + h // 2) for d in (-1, 0, 1)],
                     "right": [(x + w - 1 + d, y + h // 2) for d in (-1, 0, 1)],
                     "top": [(x + w // 2, y + d) for d in (-1, 0, 1)],
                     "bottom": [(x + w // 2, y + h - 1 + d) for d in (-1, 0, 1)]}
            edges = {side: max(contrast(image.pixel(ox + px, oy + py), ground) for px, py in pixels)
                     for side, pixels in sides.items()}
            side = min(edges, key=edges.get)
            return side, edges[side]

        other = self.find(window, lambda a: a.getRole() == pyatspi.ROLE_TEXT and a != box
                          and a.getState().contains(pyatspi.STATE_SHOWING))
        focus_side, focus_edge = weakest_edge(box)
        other_side, other_edge = weakest_edge(other)
        dark = luminance(ground) < 0.05
        if name.endswith("off again"):
            self.verify(not dark and worst >= 4.5, f"{mode}, {name}: a light ground again, captions at "
                                                   f"{worst:.1f}:1")
        elif name == "dark":
            self.verify(dark and worst >= 4.5, f"{mode}, {name}: a dark ground ({ground}), captions at {worst:.1f}:1")
        else:
            self.verify(dark == name.endswith("dark") and worst >= 7 and focus_edge >= 3 and other_edge >= 7,
                        f"{mode}, {name}: captions at {worst:.1f}:1 (7:1 asked); against the ground {ground}, "
                        f"the focused box's weakest edge ({focus_side}) at {focus_edge:.1f}:1 (3:1 asked), "
                        f"another box's ({other_side}) at {other_edge:.1f}:1 (7:1 asked)")


def check_screen(program, screen):
    factors, live, styles = SCREENS[screen]
    check = Check(program, screen)
    try:
        check.start()
        check.gtk_reference(factors)
        for mode in MODES:
            check.text_size(mode, factors)
            if live:
                check.live(mode)
            if styles:
                check.style(mode)
    except Exception:  # a session that could not be had is a failure, said as such
        check.verify(False, "the check stopped: " + traceback.format_exc())
    finally:
        check.stop()
    print(f"appearance at {check.screen_name}: {check.passed} passed, {check.failed} failed", flush=True)
    return check.passed, check.failed


def main():
    program = os.path.abspath(sys.argv[1])
    if "--screen" in sys.argv:
        width, height = sys.argv[sys.argv.index("--screen") + 1].split("x")
        passed, failed = check_screen(program, (int(width), int(height)))
        return 1 if failed else 0
    passed = failed = 0
    for width, height in SCREENS:
        started = time.monotonic()
        counts = None
        with subprocess.Popen([sys.executable, os.path.abspath(__file__), program, "--screen", f"{width}x{height}"],
                              stdout=subprocess.PIPE, text=True) as run:
            for line in run.stdout:
                print(line, end="", flush=True)
                counts = re.match(r"appearance at \S+: (\d+) passed, (\d+) failed$", line) or counts
        if counts:
            passed, failed = passed + int(counts.group(1)), failed + int(counts.group(2))
        else:
            print(f"FAIL: the check at {width}x{height} ended without a verdict (exit code {run.returncode})")
            failed += 1
        print(f"    ({width}x{height} took {time.monotonic() - started:.0f} s)", flush=True)
    print(f"appearance: {passed} passed, {failed} failed", flush=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
