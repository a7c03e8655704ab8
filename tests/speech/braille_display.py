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

# BrlAPI on a local socket, /var/lib/BrlAPI/37 (a folder open to every user,
# as a sticky one): the chroot checks run with no network, not even the
# loopback interface. Speech checks take turns on a machine, so one display at
# a time listens there.
BRLAPI_HOST = ":37"
VISUAL = re.compile(r'^Visual "(.*)"\r?$')
BRAILLE = re.compile(r'^Braille "(.*)"\r?$')
# BRLTTY's own banner (its name and version) before a client writes.
BANNER = re.compile(r"^BRLTTY \d")


def unescape(text):
    return re.sub(r"\\X([0-9A-Fa-f]{2})|\\(.)",
                  lambda m: chr(int(m.group(1), 16)) if m.group(1) else m.group(2), text)


class Shown:
    """What the display shows at one moment: the text of its cells, and the
    1-based cell of the caret (dots 7 and 8 under a cell), or 0 for none."""

    def __init__(self, text, caret, dots=""):
        self.text = text
        self.caret = caret
        self.dots = dots

    def __repr__(self):
        caret = f", caret at cell {self.caret}" if self.caret else ""
        return f"[{self.text.rstrip()}]{caret}"


def caret_cell(dots):
    """The first cell whose dots hold 7 and 8: the caret, or the start of a
    selection; capitals carry dot 7 alone."""
    for number, cell in enumerate(dots.split("|"), start=1):
        if "7" in cell and "8" in cell:
            return number
    return 0


class BrailleDisplay:
    def __init__(self, folder, env, cells):
        self.folder = folder
        self.env = env
        self.cells = cells
        self.shown = []  # every state of the display, in order
        self._lock = threading.Lock()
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
                    raise TimeoutError("BRLTTY's virtual display did not open its socket") from None
                time.sleep(0.05)
        self._socket.sendall(f"cells {self.cells}\n".encode())
        threading.Thread(target=self._read, daemon=True).start()
        return {"BRLAPI_HOST": BRLAPI_HOST, "BRLAPI_AUTH": "none"}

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
                        self.shown.append(Shown(self._text, caret_cell(match.group(1)), match.group(1)))

    def position(self):
        with self._lock:
            return len(self.shown)

    def since(self, position):
        with self._lock:
            return self.shown[position:]

    def current(self):
        with self._lock:
            return self.shown[-1] if self.shown else Shown("", 0)

    def press(self, command):
        """A key of the display: FWINRT pans forward, FWINLT back."""
        self._socket.sendall(f"{command}\n".encode())

    def stop(self):
        if self._socket is not None:
            self._socket.close()
        if self._process is not None and self._process.poll() is None:
            # The virtual driver's server ignores SIGTERM.
            os.killpg(self._process.pid, signal.SIGKILL)
            self._process.wait(timeout=10)
