# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

"""A braille display without hardware: BRLTTY with its virtual driver (vr),
which hands a client on a socket every update of the display (the cells'
dots and their text) and takes the display's keys from it. Orca writes to
it through BrlAPI as it would to a real display, so what this records is
what a braille reader's fingers find: which cells of the line are shown,
and where the caret is."""

import os
import re
import signal
import socket
import subprocess
import threading
import time

# Where libbrlapi finds a local server's socket for host ":N" (its
# BRLAPI_SOCKETPATH, as Debian builds it): a folder open to every user, as
# a sticky one.
SOCKET_FOLDER = "/var/lib/BrlAPI"
# BrlAPI on a local socket, SOCKET_FOLDER/37: a clean testbed may run with no
# network, not even the loopback interface. Speech checks take turns on a
# machine, so one display at a time listens there.
BRLAPI_HOST = ":37"
VISUAL = re.compile(r'^Visual "(.*)"\r?$')
BRAILLE = re.compile(r'^Braille "(.*)"\r?$')
# BRLTTY's own banner (its name and version) before a client writes.
BANNER = re.compile(r"^BRLTTY \d")


def brltty_said(folder):
    """The last lines of the log of the BRLTTY started in a session's folder."""
    try:
        with open(os.path.join(folder, "brltty.log"), errors="replace") as log:
            return " | ".join(line.strip() for line in log.read().splitlines()[-6:])
    except FileNotFoundError:
        return "(no BRLTTY)"


def unescape(text):
    return re.sub(r"\\X([0-9A-Fa-f]{2})|\\(.)",
                  lambda m: chr(int(m.group(1), 16)) if m.group(1) else m.group(2), text)


class Shown:
    """What the display shows at one moment: the text of its cells, and the
    cells marked with dots 7 and 8 under them (1-based): the caret, and a
    selection. (Capitals carry dot 7 alone.)"""

    def __init__(self, text, dots):
        self.text = text
        self.marked = [number for number, cell in enumerate(dots.split("|"), start=1) if "7" in cell and "8" in cell]

    def __repr__(self):
        marked = f" marked at {self.marked}" if self.marked else ""
        return f"[{self.text.rstrip()}]{marked}"


class BrailleUnavailable(Exception):
    """No virtual braille display can be had here; the reason is the message."""


class NoDisplay:
    """Where no virtual display can be had: nothing is shown, and why."""

    def __init__(self, reason):
        self.reason = reason
        self.shown_in_step = []

    def begin_step(self):
        pass

    def written_by_a_client(self):
        return True  # nothing to wait for

    def shows_its_own_screen(self):
        return False

    def current(self):
        return "(braille not checked)"

    def stop(self):
        pass


class RecordedDisplay:
    """Every state a display has shown, in order, and where the check's
    current step began among them; filled by a reader thread."""

    def __init__(self):
        self.shown = []  # every state of the display, in order
        self._step_start = 0
        self._lock = threading.Lock()

    def begin_step(self):
        with self._lock:
            self._step_start = len(self.shown)

    @property
    def shown_in_step(self):
        """Every state of the display since the step began."""
        with self._lock:
            return self.shown[self._step_start:]

    def current(self):
        with self._lock:
            return self.shown[-1] if self.shown else Shown("", "")


class BrailleDisplay(RecordedDisplay):
    def __init__(self, folder, env, cells):
        super().__init__()
        self.folder = folder
        self.env = env
        self.cells = cells
        self._socket = None
        self._process = None
        self._text = ""

    def start(self):
        """Starts BRLTTY and connects as its display; Orca connects to it
        through BRLAPI_HOST with no authentication."""
        path = os.path.join(self.folder, "vr.sock")
        with open(os.path.join(self.folder, "brltty.log"), "wb") as log:
            self._process = subprocess.Popen(
                ["brltty", "-n", "-e", "-l", "info", "-f", "/dev/null", "-F", os.path.join(self.folder, "brltty.prefs"),
                 "-W", self.folder, "-U", self.folder, "-P", os.path.join(self.folder, "brltty.pid"),
                 "-b", "vr", "-d", f"server:{path}", "-x", "no", "-s", "no", "-A", f"auth=none,host={BRLAPI_HOST}"],
                env=self.env, stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, start_new_session=True)
        deadline = time.monotonic() + 15
        while True:
            try:
                self._socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                self._socket.connect(path)
                break
            except OSError:
                self._socket.close()
                if time.monotonic() > deadline or self._process.poll() is not None:
                    self._end_brltty()  # which writes out its log
                    if missing := self._missing_driver():
                        raise BrailleUnavailable(missing) from None
                    raise TimeoutError("BRLTTY's virtual display did not open its socket") from None
                time.sleep(0.05)
        self._socket.sendall(f"cells {self.cells}\n".encode())
        threading.Thread(target=self._read, daemon=True).start()
        self._wait_for_brlapi()
        return {"BRLAPI_HOST": BRLAPI_HOST, "BRLAPI_AUTH": "none"}

    def _wait_for_brlapi(self):
        """Waits until BRLTTY's BrlAPI server answers, which it starts after
        its driver: an Orca started before it may keep away from the display
        for good (seen on GNOME's session, where Orca showed nothing)."""
        path = os.path.join(SOCKET_FOLDER, BRLAPI_HOST.lstrip(":"))
        deadline = time.monotonic() + 15
        while True:
            probe = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            try:
                probe.connect(path)
                return
            except OSError:
                if time.monotonic() > deadline or self._process.poll() is not None:
                    raise TimeoutError(f"BRLTTY's BrlAPI server did not answer on {path}; "
                                       f"BRLTTY said: {brltty_said(self.folder)}") from None
                time.sleep(0.05)
            finally:
                probe.close()

    def _end_brltty(self):
        if self._process.poll() is None:
            os.killpg(self._process.pid, signal.SIGTERM)
            try:
                self._process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(self._process.pid, signal.SIGKILL)
                self._process.wait(timeout=10)

    def _missing_driver(self):
        """BRLTTY's own words, when it has no virtual driver to load (as
        unstable's 6.9 has none), or None."""
        with open(os.path.join(self.folder, "brltty.log"), errors="replace") as log:
            for line in log:
                if "driver not loadable: vr" in line:
                    return f"this BRLTTY has no virtual braille driver ({line.strip()})"
        return None

    def _read(self):
        pending = b""
        while True:
            try:
                data = self._socket.recv(4096)
            except OSError:
                return
            if not data:
                return
            pending += data
            *lines, pending = pending.split(b"\n")
            for raw in lines:
                # Each update sends the cells' text, then their dots.
                line = raw.decode("utf-8", "replace")
                match = VISUAL.match(line)
                if match:
                    self._text = unescape(match.group(1))
                    continue
                match = BRAILLE.match(line)
                if match:
                    with self._lock:
                        self.shown.append(Shown(self._text, match.group(1)))

    def written_by_a_client(self):
        """Whether a client (Orca) has shown anything on the display yet:
        anything but BRLTTY's own screen ("no screen") and its banner."""
        with self._lock:
            return any(shown.text.strip() != "no screen" and not BANNER.match(shown.text) for shown in self.shown)

    def shows_its_own_screen(self):
        """Whether the display shows BRLTTY's own screen ("no screen"), which
        it does where no client holds it."""
        return self.current().text.strip() == "no screen"

    def pan_forward(self):
        """Presses the display's key that pans forward; returns what it then
        shows, or None when that does not change (the end of the line)."""
        with self._lock:
            count, before = len(self.shown), (self.shown[-1].text if self.shown else "")
        self._socket.sendall(b"FWINRT\n")
        deadline = time.monotonic() + 2
        while time.monotonic() < deadline:
            time.sleep(0.05)
            with self._lock:
                if len(self.shown) > count:
                    time.sleep(0.1)  # the last of what the key made
                    shown = self.shown[-1]
                    return shown if shown.text != before else None
        return None

    def stop(self):
        if self._socket is not None:
            self._socket.close()
        if self._process is not None and self._process.poll() is None:
            # The virtual driver's server ignores SIGTERM.
            os.killpg(self._process.pid, signal.SIGKILL)
            self._process.wait(timeout=10)
