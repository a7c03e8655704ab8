# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

"""Whether a program's window is ready for a key, as a user at the keyboard
sees it: the window shown and active, the control it opens on focused (read
through AT-SPI, as Orca reads it), and, where the program is an X11 client,
the X server's input focus in that window, which is where a key pressed
goes. Run in the session's environment (its buses and display); waits up
to so many seconds, printing what it saw and when.

    ready_for_keys.py WINDOW CONTROL SECONDS [--x11]

It says "watching" once it can read the desktop, then reads a line from its
standard input: the program's process id and the moment it started, on the
monotonic clock (time.monotonic()). So it watches from before the program
starts, and prints each change it sees with its time from the program's
start. Exits 0 once all of it holds, 1 if it did not within the wait."""

import ctypes
import ctypes.util
import sys
import time

import gi

# Orca reads the desktop through this library (gir1.2-atspi-2.0), so it is
# wherever Orca is.
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def program_windows(pid):
    """The program's top-level windows on the accessibility bus."""
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        try:
            if application is None or application.get_process_id() != pid:
                continue
            # States change behind a cache that no event of ours refreshes.
            application.clear_cache()
            return [application.get_child_at_index(child) for child in range(application.get_child_count())]
        except GLib.Error:
            continue  # a program leaving the bus
    return []


def focused_in(accessible, depth=0):
    """The focused control in a window (Qt's tree is a few levels deep, a
    browser's page inside its window a few dozen)."""
    if accessible is None or depth > 40:
        return None
    if accessible.get_state_set().contains(Atspi.StateType.FOCUSED):
        return accessible
    for index in range(accessible.get_child_count()):
        found = focused_in(accessible.get_child_at_index(index), depth + 1)
        if found is not None:
            return found
    return None


def accessibility_state(pid, window_name):
    """(the window shown and active, the name of its focused control), as
    far as either can be read."""
    for window in program_windows(pid):
        if window is None or window.get_name() != window_name:
            continue
        states = window.get_state_set()
        active = states.contains(Atspi.StateType.ACTIVE) and states.contains(Atspi.StateType.SHOWING)
        focused = focused_in(window)
        return active, focused.get_name() if focused is not None else None
    return False, None


class X11Focus:
    """Which program's window holds the X server's input focus."""

    def __init__(self):
        self.xlib = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
        xlib = self.xlib
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        xlib.XGetInputFocus.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_ulong),
                                        ctypes.POINTER(ctypes.c_int)]
        xlib.XInternAtom.restype = ctypes.c_ulong
        xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        xlib.XGetWindowProperty.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long, ctypes.c_int,
            ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
        xlib.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                    ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p),
                                    ctypes.POINTER(ctypes.c_uint)]
        xlib.XFree.argtypes = [ctypes.c_void_p]
        xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.display = xlib.XOpenDisplay(None)
        if not self.display:
            raise OSError("cannot open the X display")
        self.pid_atom = xlib.XInternAtom(self.display, b"_NET_WM_PID", False)

    def _pid_of(self, window):
        kind, size, count, left, data = (ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong(),
                                         ctypes.c_void_p())
        if self.xlib.XGetWindowProperty(self.display, window, self.pid_atom, 0, 1, False, 6,  # XA_CARDINAL
                                        ctypes.byref(kind), ctypes.byref(size), ctypes.byref(count),
                                        ctypes.byref(left), ctypes.byref(data)) != 0 or not data.value:
            return None
        pid = ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[0] if count.value else None
        self.xlib.XFree(data)
        return pid

    def _parent_of(self, window):
        root, parent, children, count = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p(), ctypes.c_uint()
        if not self.xlib.XQueryTree(self.display, window, ctypes.byref(root), ctypes.byref(parent),
                                    ctypes.byref(children), ctypes.byref(count)):
            return None
        if children.value:
            self.xlib.XFree(children)
        return parent.value if parent.value and parent.value != root.value else None

    def owner(self):
        """The process id on the focused window or the nearest window above
        it that names one (a frame names its own drawer's), or None."""
        self.xlib.XSync(self.display, False)
        window, revert = ctypes.c_ulong(), ctypes.c_int()
        self.xlib.XGetInputFocus(self.display, ctypes.byref(window), ctypes.byref(revert))
        window = window.value
        while window and window > 1:  # 0 is None, 1 PointerRoot
            pid = self._pid_of(window)
            if pid is not None:
                return pid
            window = self._parent_of(window)
        return None


def main(argv):
    window_name, control, seconds = argv[1], argv[2], float(argv[3])
    x11 = X11Focus() if "--x11" in argv[4:] else None
    Atspi.get_desktop(0).get_child_count()
    print("watching", flush=True)
    pid, since = sys.stdin.readline().split()
    pid, since = int(pid), float(since)
    deadline = time.monotonic() + seconds
    seen = None
    while True:
        active, focused = accessibility_state(pid, window_name)
        owner = x11.owner() if x11 is not None else pid
        now = (f"window {'active' if active else 'not active'}, focus on {focused!r}"
               + (f", X input focus in the window of pid {owner}" if x11 is not None else ""))
        if now != seen:
            print(f"{time.monotonic() - since:6.2f} s: {now}", flush=True)
            seen = now
        if active and focused == control and owner == pid:
            return 0
        if time.monotonic() > deadline:
            return 1
        time.sleep(0.05)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
