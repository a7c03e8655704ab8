# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

"""Presses keys on the X server in DISPLAY as a keyboard does: each key's
own keycode, through the XTEST extension, and nothing else. xdotool instead
looks for a keycode and level that give the keysym and presses the modifiers
that level needs: with Debian unstable's X libraries it sends Alt with F10,
under the same keyboard map as Debian 12's (F10's key has five levels, the
last Ctrl+Alt's).

    xtest_keys.py KEYSYM...   (X keysyms, in hex: pressed in order, let go in reverse)"""

import ctypes
import ctypes.util
import sys
import time


def main(argv):
    xlib = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    xtst = ctypes.cdll.LoadLibrary(ctypes.util.find_library("Xtst") or "libXtst.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XKeysymToKeycode.restype = ctypes.c_ubyte
    xlib.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(None)
    if not display:
        print("xtest_keys.py: cannot open the X display", file=sys.stderr)
        return 1
    keycodes = []
    for keysym in argv[1:]:
        keycode = xlib.XKeysymToKeycode(display, int(keysym, 16))
        if not keycode:
            print(f"xtest_keys.py: no key gives the keysym {keysym}", file=sys.stderr)
            return 1
        keycodes.append(keycode)
    for keycode in keycodes:
        xtst.XTestFakeKeyEvent(display, keycode, True, 0)
        xlib.XFlush(display)
        time.sleep(0.02)
    for keycode in reversed(keycodes):
        xtst.XTestFakeKeyEvent(display, keycode, False, 0)
        xlib.XFlush(display)
    xlib.XCloseDisplay(display)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
