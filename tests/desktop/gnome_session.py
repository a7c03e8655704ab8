# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

"""GNOME's Wayland session, headless, in a private folder: GNOME Shell with
one virtual monitor of the size asked for, its settings (GSettings through
dconf), the settings portal, the X settings daemon that hands the text size
to X11 programs as Xft.dpi, and the accessibility bus. Everything runs on buses of its own (a
stand-in for logind on the system bus, as GNOME Shell asks for one), started
and ended by process id; every wait is a bounded poll.

Its fonts are those of FONTS alone, through a fontconfig configuration of
its own: how wide a window comes out depends on the font it is drawn in, so
a session that took whatever fonts the machine has would measure other
windows on other machines."""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "speech"))
from orca_session import end_processes, poll  # noqa: E402 (the speech check's own helpers)

# GNOME's own default font up to GNOME 47 (the desktop's, GTK's and the
# shell's), and the one Debian's fontconfig prefers for "sans-serif" (Qt's).
FONTS = ("fonts-cantarell", "fonts-dejavu-core")
FONT_NAME = "Cantarell 11"
GROUND = "#023c88"  # the desktop's, GNOME's own default colour


def package_files(packages):
    listed = subprocess.run(["dpkg-query", "-L", *packages], check=True, capture_output=True, text=True).stdout
    return [path for path in listed.splitlines() if os.path.isfile(path)]


def font_folders():
    """The folders FONTS put their font files in."""
    return sorted({os.path.dirname(path) for path in package_files(FONTS)
                   if path.endswith((".ttf", ".otf")) and path.startswith("/usr/share/fonts/")})


def fontconfig_file(folder):
    """A fontconfig configuration that knows only FONTS' folders, with the
    rules fontconfig's own package and FONTS install by default (hinting,
    the generic families), and none of the rules other font packages add."""
    rules = sorted((path for path in package_files(("fontconfig-config", *FONTS))
                    if path.startswith("/etc/fonts/conf.d/") and path.endswith(".conf")), key=os.path.basename)
    lines = ['<?xml version="1.0"?>', '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">', "<fontconfig>"]
    lines += [f"  <dir>{path}</dir>" for path in font_folders()]
    lines += [f"  <cachedir>{os.path.join(folder, 'fontconfig')}</cachedir>"]
    lines += [f'  <include ignore_missing="yes">{path}</include>' for path in rules]
    lines += ["</fontconfig>", ""]
    path = os.path.join(folder, "fonts.conf")
    with open(path, "w") as out:
        out.write("\n".join(lines))
    return path


class GnomeSession:
    def __init__(self, screen=(1280, 1024)):
        self.screen = screen
        self.folder = tempfile.mkdtemp(prefix="slopometer-appearance-")
        self.processes = []
        self.env = {k: v for k, v in os.environ.items()
                    if not k.startswith(("QT_", "DBUS_", "XDG_", "WAYLAND", "DISPLAY", "XAUTHORITY", "AT_SPI",
                                         "GDK_", "GTK_"))}
        home = os.path.join(self.folder, "home")
        runtime = os.path.join(self.folder, "run")
        os.makedirs(os.path.join(home, ".local", "share", "gnome-shell"))
        os.makedirs(runtime)
        os.chmod(home, 0o700)
        os.chmod(runtime, 0o700)
        # Without it GNOME Shell shows a notice about the screen lock over everything.
        open(os.path.join(home, ".local", "share", "gnome-shell", "lock-warning-shown"), "w").close()
        self.env.update(HOME=home, XDG_RUNTIME_DIR=runtime, LC_ALL="C.UTF-8", XDG_SESSION_TYPE="wayland",
                        XDG_CURRENT_DESKTOP="GNOME", FONTCONFIG_FILE=fontconfig_file(self.folder))

    def _start(self, command, log):
        with open(os.path.join(self.folder, log), "wb") as out:
            process = subprocess.Popen(command, env=self.env, stdout=out, stderr=subprocess.STDOUT,
                                       stdin=subprocess.DEVNULL, start_new_session=True)
        self.processes.append(process)
        return process

    def _bus(self, name):
        self._start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], name)
        path = os.path.join(self.folder, name)
        return poll(lambda: open(path).readline().strip(), 15, f"the {name} bus")

    def log(self, name):
        with open(os.path.join(self.folder, name), errors="replace") as log:
            return log.read()

    def start(self):
        # Xwayland puts its socket there, and gives up when it cannot.
        sockets = "/tmp/.X11-unix"
        if not os.path.isdir(sockets):
            os.mkdir(sockets)
        if os.stat(sockets).st_uid == os.getuid():
            os.chmod(sockets, 0o1777)
        self.env["DBUS_SYSTEM_BUS_ADDRESS"] = self._bus("system")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._bus("session")
        # Named, not left to the schema's default: GNOME 48 made another font its default.
        self.set("org.gnome.desktop.interface", "font-name", FONT_NAME)
        # No banners over the windows measured (run as root, GNOME Shell 43
        # shows one saying so).
        self.set("org.gnome.desktop.notifications", "show-banners", "false")
        # A flat ground, whatever wallpaper the machine has (Debian's own
        # theme puts one in GNOME's defaults): a window stands out from it.
        for key, value in (("picture-options", "none"), ("color-shading-type", "solid"), ("primary-color", GROUND)):
            self.set("org.gnome.desktop.background", key, value)
        self._start([sys.executable, "-m", "dbusmock", "--system", "--template", "logind"], "logind.log")
        poll(lambda: b"org.freedesktop.login1" in self.run(
            ["dbus-send", "--system", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
             "org.freedesktop.DBus.ListNames"]), 30, "the stand-in for logind")
        self._start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "at-spi.log")
        wayland = "slopometer-appearance-0"
        monitor = f"{self.screen[0]}x{self.screen[1]}"
        self.shell = self._start(["gnome-shell", "--headless", "--virtual-monitor", monitor, "--wayland",
                                  "--wayland-display", wayland], "shell.log")
        runtime = self.env["XDG_RUNTIME_DIR"]
        poll(lambda: os.path.exists(os.path.join(runtime, wayland)), 60, "GNOME Shell to open its Wayland display")
        self.env["WAYLAND_DISPLAY"] = wayland

        def x11_display():
            match = re.search(r"Using public X11 display (:\d+)", self.log("shell.log"))
            return match.group(1) if match else None

        display = poll(x11_display, 60, "GNOME Shell to name its Xwayland display")
        auth = poll(lambda: glob.glob(os.path.join(runtime, ".mutter-Xwaylandauth.*")), 60,
                    "the Xwayland authority file")
        self.env.update(DISPLAY=display, XAUTHORITY=auth[0])
        # What gnome-session would hand on to the services the session bus
        # starts: the settings portal's backend needs the displays.
        passed = {key: self.env[key] for key in ("WAYLAND_DISPLAY", "DISPLAY", "XAUTHORITY", "XDG_CURRENT_DESKTOP",
                                                   "XDG_SESSION_TYPE", "FONTCONFIG_FILE")}
        subprocess.run(["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus", "--object-path",
                        "/org/freedesktop/DBus", "--method", "org.freedesktop.DBus.UpdateActivationEnvironment",
                        str(passed)], env=self.env, check=True, stdout=subprocess.DEVNULL)
        poll(lambda: "GNOME Shell started" in self.log("shell.log"), 60, "GNOME Shell to start")
        # The text size and the scale, as X11 programs read them (Xft.dpi).
        self._start(["/usr/libexec/gsd-xsettings"], "xsettings.log")
        poll(lambda: b"Xft.dpi" in self.run(["xrdb", "-query"]), 60, "gsd-xsettings to set Xft.dpi")

    def run(self, command):
        return subprocess.run(command, env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout

    def set(self, schema, key, value):
        subprocess.run(["gsettings", "set", schema, key, value], env=self.env, check=True)

    def xft_dpi(self):
        match = re.search(rb"Xft.dpi:\s*(\d+)", self.run(["xrdb", "-query"]))
        return int(match.group(1)) if match else None

    def stop(self):
        end_processes(self.processes, self.env["HOME"])
        shutil.rmtree(self.folder, ignore_errors=True)
