# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

"""The desktops the program is listened to on, each with its way of pressing
keys as a person at the keyboard would:

- "x11": a virtual X server with openbox; keys by their keycodes through
  XTEST (xtest_keys.py), text typed by xdotool.
- "wayland" and "xwayland": GNOME's Wayland session, its compositor (mutter)
  headless with one virtual monitor, the program native on Wayland or an X11
  client through Xwayland; keys through mutter's remote desktop interface,
  since no X11 tool reaches a Wayland window. Orca reads keys there through
  mutter's keyboard monitor, which Orca 48 (Debian 13) uses."""

import glob
import os
import re
import subprocess
import sys
import time

DESKTOPS = ("x11", "wayland", "xwayland")
XTEST_KEYS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "xtest_keys.py")

# The X keysyms of the keys the steps press.
KEYSYMS = {"Tab": 0xFF09, "Return": 0xFF0D, "Escape": 0xFF1B, "F10": 0xFFC7, "Left": 0xFF51, "Up": 0xFF52,
           "Right": 0xFF53, "Down": 0xFF54, "space": 0x20, "shift": 0xFFE1, "alt": 0xFFE9, "ctrl": 0xFFE3}


class X11Desktop:
    name = "x11"

    def start(self, session, poll):
        # An X server of the check's own: on a display it picks itself
        # (-displayfd), so that no other server can be taken for it, with an
        # authority only the check's clients hold (scripts/lib/x_server.sh
        # does the same for the shell checks).
        authority = os.path.join(session.folder, "xauthority")
        cookie = os.urandom(16).hex()
        subprocess.run(["xauth", "-q", "-f", authority, "nmerge", "-"], check=True, stderr=subprocess.DEVNULL,
                       input=f"ffff 0000  0000  0012 {b'MIT-MAGIC-COOKIE-1'.hex()} 0010 {cookie}\n".encode())
        read_end, write_end = os.pipe()
        # Without auto-repeat (-r): on a busy machine a key's release may
        # come after the repeat delay, and one key would be pressed twice.
        self.server = session._start(["Xvfb", "-displayfd", str(write_end), "-auth", authority, "-screen", "0",
                                      "1280x1024x24", "-nolisten", "tcp", "-r"], "xvfb.log", pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as display:
            number = display.readline().strip()
        if not number:
            raise RuntimeError(f"Xvfb named no display: {self.server_state(session)}")
        session.env.update(DISPLAY=":" + number, XAUTHORITY=authority)
        self.display = ":" + number
        session.start_bus()
        session._start(["openbox"], "openbox.log")
        poll(lambda: b"_NET_SUPPORTING_WM_CHECK(WINDOW)" in session.run(["xprop", "-root",
                                                                          "_NET_SUPPORTING_WM_CHECK"]),
             15, "openbox to manage the screen")
        self.session = session

    def server_state(self, session):
        """Which X server the check started, and whether it runs or how it ended."""
        which = f"the check's own X server, Xvfb {getattr(self, 'display', '')} (pid {self.server.pid})"
        if self.server.poll() is None:
            return which + ", runs"
        with open(os.path.join(session.folder, "xvfb.log"), errors="replace") as log:
            said = " ".join(log.read().split("\n")[-5:])
        return f"{which}, has ended (exit status {self.server.returncode}); it said last: {said}"

    def program_env(self):
        return {"QT_QPA_PLATFORM": "xcb"}

    def send(self, keys):
        run = self.session.run
        if keys.startswith("type:"):
            run(["xdotool", "type", "--delay", "50", keys[5:]])
        elif keys.startswith("keys:"):
            # Keys pressed one right after the other, 30 ms apart.
            run(["xdotool", "key", "--delay", "30"] + keys[5:].split())
        elif keys == "alt":
            # An instant Alt reaches Qt only some of the time; a held one always does.
            run(["xdotool", "keydown", "alt"])
            time.sleep(0.1)
            run(["xdotool", "keyup", "alt"])
        else:
            run([sys.executable, XTEST_KEYS] + [f"{KEYSYMS[name]:x}" for name in keys.split("+")])


class GnomeWaylandDesktop:
    """GNOME's compositor, headless. The program runs native on Wayland, or
    through Xwayland with native=False."""

    def __init__(self, native):
        self.name = "wayland" if native else "xwayland"
        self.native = native
        self.remote = None

    def start(self, session, poll):
        session.start_bus()
        # Xwayland puts its socket there, and gives up when it cannot: open
        # to all, as the X servers make it.
        sockets = "/tmp/.X11-unix"
        if not os.path.isdir(sockets):
            os.mkdir(sockets)
        if os.stat(sockets).st_uid == os.getuid():
            os.chmod(sockets, 0o1777)
        self.wayland_display = "slopometer-wayland-0"
        session.env.update(XDG_SESSION_TYPE="wayland", XDG_CURRENT_DESKTOP="GNOME")
        # Keys without auto-repeat, as GNOME's own switch (Repeat Keys) sets
        # it: on a busy machine mutter may take a key's release after the
        # repeat delay, and repeat it, the program's own windows (Wayland's
        # clients and Xwayland repeat as the compositor tells them) and
        # Orca alike; one Tab then moved the focus three controls on. The
        # setting reaches mutter through GLib's keyfile backend, which
        # needs nothing installed.
        settings = os.path.join(session.env["HOME"], ".config", "glib-2.0", "settings")
        os.makedirs(settings, exist_ok=True)
        with open(os.path.join(settings, "keyfile"), "w") as keyfile:
            keyfile.write("[org/gnome/desktop/peripherals/keyboard]\nrepeat=false\n")
        session._start(["mutter", "--headless", "--virtual-monitor", "1024x768", "--wayland",
                        "--wayland-display", self.wayland_display], "mutter.log",
                       env=dict(session.env, GSETTINGS_BACKEND="keyfile"))
        runtime = session.env["XDG_RUNTIME_DIR"]
        poll(lambda: os.path.exists(os.path.join(runtime, self.wayland_display)), 30,
             "mutter to open its Wayland display")
        session.env["WAYLAND_DISPLAY"] = self.wayland_display
        log = os.path.join(session.folder, "mutter.log")

        def x11_display():
            match = re.search(r"Using public X11 display (:\d+)", open(log, errors="replace").read())
            return match.group(1) if match else None

        display = poll(x11_display, 30, "mutter to name its Xwayland display")
        auth = poll(lambda: glob.glob(os.path.join(runtime, ".mutter-Xwaylandauth.*")), 30,
                    "mutter's Xwayland authority file")
        # Orca, the accessibility bus and an X11 client reach Xwayland through these.
        session.env.update(DISPLAY=display, XAUTHORITY=auth[0])
        self.remote = RemoteKeyboard(session.env["DBUS_SESSION_BUS_ADDRESS"], poll)
        self.session = session

    def program_env(self):
        return {"QT_QPA_PLATFORM": "wayland" if self.native else "xcb"}

    def send(self, keys):
        remote = self.remote
        if keys.startswith("type:"):
            for character in keys[5:]:
                remote.tap([ord(character)])
                time.sleep(0.05)
        elif keys.startswith("keys:"):
            for name in keys[5:].split():
                remote.tap([KEYSYMS[name]])
                time.sleep(0.03)
        elif keys == "alt":
            remote.tap([KEYSYMS["alt"]], hold=0.1)
        else:
            remote.tap([KEYSYMS[name] for name in keys.split("+")])


class RemoteKeyboard:
    """A remote desktop session of mutter's, kept open on a connection of its
    own: mutter ends the session when its caller leaves the bus."""

    def __init__(self, bus_address, poll):
        from gi.repository import Gio, GLib  # Debian's python3-gi, which Orca needs too

        self.GLib = GLib
        self.bus = Gio.DBusConnection.new_for_address_sync(
            bus_address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)
        service = "org.gnome.Mutter.RemoteDesktop"

        def created():
            try:
                return self._call("/org/gnome/Mutter/RemoteDesktop", service, "CreateSession", None)[0]
            except GLib.Error:
                return None  # not on the bus yet

        self.path = poll(created, 30, "mutter's remote desktop interface")
        self._call(self.path, service + ".Session", "Start", None)
        self.interface = service + ".Session"
        # The first key after the start was once lost: a Shift that types nothing.
        self.tap([KEYSYMS["shift"]])

    def _call(self, path, interface, method, parameters):
        return self.bus.call_sync("org.gnome.Mutter.RemoteDesktop", path, interface, method, parameters, None,
                                  0, 5000, None).unpack()

    def _key(self, keysym, pressed):
        self._call(self.path, self.interface, "NotifyKeyboardKeysym", self.GLib.Variant("(ub)", (keysym, pressed)))

    def tap(self, keysyms, hold=0.02):
        """Presses the keys in order, modifiers first, and lets them go in reverse."""
        for keysym in keysyms:
            self._key(keysym, True)
        time.sleep(hold)
        for keysym in reversed(keysyms):
            self._key(keysym, False)


def desktop_named(name):
    if name == "x11":
        return X11Desktop()
    if name in ("wayland", "xwayland"):
        return GnomeWaylandDesktop(native=name == "wayland")
    raise ValueError(f"no desktop {name!r}: one of {', '.join(DESKTOPS)}")
