# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

"""A private desktop session with Orca listening: a desktop (desktops.py), a
session bus, the accessibility bus, a braille display if asked for, and Orca,
whose debug log holds every text it speaks. Everything is started in one private folder and ended
by its process id; nothing waits a fixed time, every wait is a bounded poll."""

import ctypes
import fcntl
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

from braille_display import BrailleDisplay, BrailleUnavailable, NoDisplay, brltty_said
from brlapi_standin import BrlapiStandIn
from desktops import desktop_named

SPEECH = re.compile(r" - SPEECH OUTPUT: '(.*)'( ?)\{")
# Orca logs one of these lines before it speaks the key just pressed: Orca 43
# and 48 the first; Orca 51 the second, once it has decided to echo a key of
# some kind ("Echoing action keyboard event: True.").
KEY_ECHO = re.compile(r"DEFAULT: Presenting keyboard event|TYPING ECHO PRESENTER: Echoing .* event: True\.")
# The program Orca speaks for: the application of its active script.
ACTIVE_SCRIPT = re.compile(r"SCRIPT MANAGER: Active script is: (.+?) \(module=")
# Programs of the desktop's own whose windows Orca may name beside ours:
# under GNOME's Wayland session, mutter-x11-frames draws each X11 window's
# frame, and shows the frame on the accessibility bus as a window of its
# own, with the window's title; Orca 51 names it as it becomes active
# ("Lines are Parallel! frame" before "Lines are Parallel! dialog").
OTHER_PROGRAMS = ("mutter-x11-frames",)
# One Orca at a time on a machine (Orca refuses to start beside another):
# speech checks take turns by this lock, in /dev/shm, where a testbed that
# shares the machine's /dev finds it too. Another check takes five minutes or so;
# a test command may run two.
TURN_LOCK = "/dev/shm/slopometer-speech.lock"
TURN_WAIT_SECONDS = 30 * 60


def poll(condition, seconds, what):
    """Returns condition()'s first true value, polled every 50 ms, or raises."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError(f"gave up after {seconds} s waiting for {what}")
        time.sleep(0.05)


def orca_running():
    """Whether an Orca runs anywhere on the machine (a zombie is not running)."""
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/stat") as stat:
                fields = stat.read()
        except OSError:
            continue
        name, state = fields[fields.index("(") + 1:fields.rindex(")")], fields[fields.rindex(")") + 2]
        if name == "orca" and state != "Z":
            return True
    return False


def reap_orphans_here():
    """Makes this process the reaper of its orphaned descendants (Linux's
    PR_SET_CHILD_SUBREAPER). Orca runs under `script`, which leaves it in a
    session of its own: once `script` is gone, Orca and its shell are
    orphans, and where the process namespace's first process reaps nothing
    (autopkgtest's unshare testbed), a killed Orca stays a zombie. Orca then
    refuses to start again ("Another Orca process is already running": its
    pgrep counts zombies), and every session after the first is lost."""
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(36, 1, 0, 0, 0) != 0:  # PR_SET_CHILD_SUBREAPER
        raise OSError(ctypes.get_errno(), "prctl(PR_SET_CHILD_SUBREAPER)")


def reap_children(seconds):
    """Waits for every ended child (orphans included, see reap_orphans_here),
    up to so many seconds for those still ending."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return  # no child left
        if pid == 0:
            if time.monotonic() >= deadline:
                return
            time.sleep(0.05)


def end_processes(processes, home):
    """Ends a session's processes, each by its process group, and then the
    services the session's buses started (a speech server, the
    accessibility registry, dconf, a portal), which leave the groups they
    were started in: they are known by the session's home folder in their
    environment."""
    for process in reversed(processes):
        if process.poll() is None:
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
    for process in processes:
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
    marker = f"HOME={home}".encode()
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/environ", "rb") as environ:
                if marker in environ.read().split(b"\0"):
                    os.kill(int(pid), signal.SIGKILL)
        except (OSError, ProcessLookupError):
            pass


class OrcaSession:
    def __init__(self, speech_files, braille_cells=0, desktop="x11"):
        self.folder = tempfile.mkdtemp(prefix="slopometer-speech-")
        self.desktop = desktop_named(desktop)
        self.processes = []
        self.braille_cells = braille_cells
        self.display = None  # the braille display, with braille_cells (a NoDisplay where none can be had)
        self._key_echo_next = False
        self._speaking_for = None  # the program of Orca's active script, as its log last said
        self.heard_for_others = []  # what Orca said of the desktop's own windows (OTHER_PROGRAMS)
        self.turn = None  # the machine-wide speech lock, once held
        self.env = {k: v for k, v in os.environ.items()
                    if not k.startswith(("QT_", "DBUS_", "XDG_", "WAYLAND", "DISPLAY", "AT_SPI"))}
        self._prepare_home(speech_files)

    def _prepare_home(self, speech_files):
        home = os.path.join(self.folder, "home")
        runtime = os.path.join(self.folder, "run")
        modules = os.path.join(home, ".config", "speech-dispatcher", "modules")
        os.makedirs(modules)
        os.makedirs(runtime)
        os.chmod(home, 0o700)
        os.chmod(runtime, 0o700)
        shutil.copy(os.path.join(speech_files, "speechd.conf"), os.path.dirname(modules))
        shutil.copy(os.path.join(speech_files, "asoundrc"), os.path.join(home, ".asoundrc"))
        # The null synthesiser writes what it is given into the session's own folder.
        with open(os.path.join(speech_files, "nullsynth.conf")) as source:
            synth = source.read().replace("/tmp/speech-session/synth.txt", os.path.join(self.folder, "synth.txt"))
        with open(os.path.join(modules, "nullsynth.conf"), "w") as target:
            target.write(synth)
        self.env.update(HOME=home, XDG_RUNTIME_DIR=runtime, LC_ALL="C.UTF-8")

    def _start(self, command, log, env=None, **kwargs):
        with open(os.path.join(self.folder, log), "wb") as out:
            process = subprocess.Popen(command, env=env or self.env, stdout=out, stderr=subprocess.STDOUT,
                                       stdin=subprocess.DEVNULL, start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def _wait_for_turn(self):
        try:
            self.turn = os.open(TURN_LOCK, os.O_RDONLY | os.O_CREAT, 0o644)
        except PermissionError:
            # Made by another user: in a sticky folder such as /dev/shm the
            # kernel refuses to create it again (fs.protected_regular), but
            # it opens, and a lock needs no more.
            self.turn = os.open(TURN_LOCK, os.O_RDONLY)

        def my_turn():
            try:
                fcntl.flock(self.turn, fcntl.LOCK_EX | fcntl.LOCK_NB)
            except BlockingIOError:
                return False
            return not orca_running()  # an Orca started otherwise, ending too

        if not my_turn():
            print(f"another Orca runs on this machine; waiting up to {TURN_WAIT_SECONDS // 60} minutes "
                  "for it to end", flush=True)
            poll(my_turn, TURN_WAIT_SECONDS, "the other Orca on this machine to end")

    def start_bus(self):
        bus = self._start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], "bus.address")
        address = os.path.join(self.folder, "bus.address")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = poll(lambda: open(address).readline().strip(), 15,
                                                    "the session bus")
        assert bus.poll() is None, "the session bus ended at once"

    def start(self, wait_for_braille=True):
        self._wait_for_turn()
        self.desktop.start(self, poll)
        self._start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "at-spi.log")

        prefs = os.path.join(self.folder, "orca-prefs")
        os.makedirs(prefs)
        orca_env = self.env
        if self.braille_cells:
            self.display = BrailleDisplay(self.folder, self.env, self.braille_cells)
            try:
                orca_env = dict(self.env, **self.display.start())
            except BrailleUnavailable as reason:
                # BRLTTY 6.9 has no virtual driver: a BrlAPI server of the
                # check's own stands in for BRLTTY, and Orca writes to it as
                # to BRLTTY. Where even that cannot listen, the speech is
                # still checked, and the braille part says why it is not.
                self.display.stop()
                print(f"braille: {reason}; read through a BrlAPI server of the check's own instead", flush=True)
                self.display = BrlapiStandIn(self.folder, self.braille_cells)
                try:
                    orca_env = dict(self.env, **self.display.start())
                except BrailleUnavailable as no_stand_in:
                    self.display.stop()
                    self.display = NoDisplay(f"{reason}; {no_stand_in}")
        self.log = os.path.join(self.folder, "orca-debug.out")
        # Orca flushes its debug file only at exit, unless it is a terminal.
        self._start(["script", "-qfc", f"orca --debug-file=/dev/tty -u {prefs}", self.log], "orca.log",
                    env=orca_env)
        poll(lambda: "Screen reader on." in self.spoken_since(0)[1], 60, "Orca to say 'Screen reader on.'")
        # Orca shows that on the braille display too. A session whose Orca
        # never reaches the display would fail every step's braille for a
        # reason of the session's, not the program's: it is started again.
        if not wait_for_braille or self.display is None:
            return
        try:
            poll(self.display.written_by_a_client, 15, "Orca to write to the braille display")
        except TimeoutError as problem:
            said = "; ".join(self.braille_said_since(0)) or "nothing of its braille"
            raise TimeoutError(f"{problem}; Orca said: {said}; BRLTTY said: {brltty_said(self.folder)}") from None

    def send(self, keys):
        self.desktop.send(keys)

    def program_env(self):
        return dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **self.desktop.program_env())

    def run(self, command):
        return subprocess.run(command, env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout

    def spoken_since(self, position):
        """What Orca has spoken since a position in its log, and the new position.
        Key echo ("tab", "return") is Orca's own and left out, and so is what
        Orca says of the desktop's own windows (kept in heard_for_others);
        what a braille reader gets is read from the display itself
        (braille_display.py)."""
        try:
            with open(self.log, "rb") as log:
                log.seek(position)
                data = log.read()
        except FileNotFoundError:
            return position, []
        end = data.rfind(b"\n") + 1
        spoken = []
        for raw in data[:end].decode("utf-8", "replace").splitlines():
            if KEY_ECHO.search(raw):
                self._key_echo_next = True
            script = ACTIVE_SCRIPT.search(raw)
            if script:
                self._speaking_for = script.group(1)
            match = SPEECH.search(raw)
            if match:
                # Orca's echo of the key just pressed is its own, whichever
                # program has the focus; what it says of the desktop's own
                # windows is theirs; the rest is the program's.
                if self._key_echo_next:
                    pass
                elif self._speaking_for in OTHER_PROGRAMS:
                    self.heard_for_others.append(f"{self._speaking_for}: {match.group(1)}")
                else:
                    spoken.append(match.group(1))
                self._key_echo_next = False
        return position + end, spoken

    def log_position(self):
        return os.path.getsize(self.log)

    def braille_said_since(self, position):
        """Orca's own account of its braille since a position in its log:
        whether it holds the display, idles or lost it (its BRAILLE: lines,
        less the cells it wrote, which the display shows anyway)."""
        try:
            with open(self.log, "rb") as log:
                log.seek(position)
                lines = log.read().decode("utf-8", "replace").splitlines()
        except FileNotFoundError:
            return []
        wanted = ("BRAILLE: Attempting", "BRAILLE: Idling", "BRAILLE: De-idle", "BRAILLE: Is running",
                  "BRAILLE: Need to", "BRAILLE: could", "BRAILLE: BrlTTY", "BRAILLE: Disabling",
                  "BRAILLE: Initializ", "BRAILLE: TTY", "BRAILLE: Connection", "Braille initialization failed",
                  "BRAILLE: Braille is idle", "BRAILLE: Priority", "'No focus'")
        return [line.strip() for line in lines if any(word in line for word in wanted)]

    def stop(self, keep_logs_in=None):
        """Ends the session; with keep_logs_in, a folder, first copies its
        logs there (Orca's, BRLTTY's, the desktop's) to read after a failure."""
        if self.display is not None:
            self.display.stop()
        end_processes(self.processes, self.env["HOME"])
        reap_children(10)
        kept_log = os.environ.get("SLOPOMETER_ORCA_LOG")
        if kept_log and os.path.exists(getattr(self, "log", "")):
            shutil.copy(self.log, kept_log)  # what Orca did, event by event, to read after a failure
        if keep_logs_in:
            kept = os.path.join(keep_logs_in, os.path.basename(self.folder))
            shutil.copytree(self.folder, kept, ignore=shutil.ignore_patterns("home", "run", "*.sock", "*-profile"),
                            dirs_exist_ok=True)
            print(f"(the session's logs are kept in {kept})", flush=True)
        shutil.rmtree(self.folder, ignore_errors=True)
        if getattr(self, "turn", None) is not None:
            os.close(self.turn)  # the next check's turn
            self.turn = None
