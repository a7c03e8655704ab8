# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

"""A braille display with no BRLTTY behind it: a BrlAPI server of our own,
which Orca (through libbrlapi) takes for BRLTTY driving a one-line display of
so many cells, and which records what that display would show. BRLTTY 6.9
no longer has the virtual driver braille_display.py reads the display
through, so where that one cannot be had, this one still can.

It speaks BrlAPI's protocol version 8, which BRLTTY's library has spoken
since 6.1 (the clients of Debian 12, 13 and unstable, 6.5 to 6.9, alike),
as BRLTTY's own server does: the handshake, authorisation "none", the driver's
name, model and display size, tty mode and its focus, key ranges, writes,
parameters (client priority above all: Orca sets it to 0 to idle and back
to 50), synchronisation. A request it does not know is answered with the
protocol's non-fatal error, not with an exception as BRLTTY answers it: an
error ends the client's wait for its answer and leaves the connection up.

What the display shows, as braille_display.Shown has it: the text of its
cells, and the cells marked with dots 7 and 8. The marks are what is laid
over the text: the writer's or-mask, and the cursor, which BRLTTY shows as
dots 7 and 8 (its default cursor style, not blinking). The text's own dots
are left out: they would need BRLTTY's text table, and a capital's dot 7
alone never marks a cell anyway. When no client holds the display (none is
in tty mode with text written, or each idles at priority 0), the display
shows BRLTTY's own screen, which, with no screen driver, is a blank line:
recorded at once, text of spaces and no marks. (BRLTTY as braille_display
runs it redraws its own screen only when that changes, which with no screen
driver is never: its display keeps the cells Orca last wrote. Here a display
Orca lets go of is seen as let go.)

One display, one tty: the client that holds it is the one of the highest
priority among those in tty mode with something written (the latest of
equals), whatever tty path each gave; Orca is the only client here."""

import codecs
import errno
import os
import socket
import struct
import sys
import threading
import time

from braille_display import SOCKET_FOLDER, BrailleUnavailable, RecordedDisplay, Shown

# Host numbers tried in turn; a BRLTTY of a parallel run listens on :37.
HOSTS = range(40, 100)

PROTOCOL_VERSION = 8
MAX_PACKET = 4096

VERSION, AUTH, ACK, ERROR, EXCEPTION = ord("v"), ord("a"), ord("A"), ord("e"), ord("E")
GET_DRIVER_NAME, GET_MODEL_ID, GET_DISPLAY_SIZE = ord("n"), ord("d"), ord("s")
ENTER_TTY, SET_FOCUS, LEAVE_TTY = ord("t"), ord("F"), ord("L")
KEY, IGNORE_KEYS, ACCEPT_KEYS = ord("k"), ord("m"), ord("u")
WRITE, SYNCHRONIZE = ord("w"), ord("Z")
PARAM_VALUE = (ord("P") << 8) + ord("V")
PARAM_REQUEST = (ord("P") << 8) + ord("R")
PARAM_UPDATE = (ord("P") << 8) + ord("U")
NAMES = {VERSION: "version", AUTH: "auth", GET_DRIVER_NAME: "getDriverName", GET_MODEL_ID: "getModelIdentifier",
         GET_DISPLAY_SIZE: "getDisplaySize", ENTER_TTY: "enterTtyMode", SET_FOCUS: "setFocus",
         LEAVE_TTY: "leaveTtyMode", IGNORE_KEYS: "ignoreKeyRanges", ACCEPT_KEYS: "acceptKeyRanges",
         WRITE: "write", SYNCHRONIZE: "synchronize", PARAM_VALUE: "setParameter", PARAM_REQUEST: "parameterRequest"}

AUTH_NONE = ord("N")

ERROR_UNKNOWN_INSTRUCTION, ERROR_ILLEGAL_INSTRUCTION = 4, 5
ERROR_INVALID_PARAMETER, ERROR_INVALID_PACKET, ERROR_OPNOTSUPP = 6, 7, 9
ERROR_PROTOCOL_VERSION, ERROR_READONLY_PARAMETER = 13, 18

WF_DISPLAYNUMBER, WF_REGION, WF_TEXT, WF_ATTR_AND = 0x01, 0x02, 0x04, 0x08
WF_ATTR_OR, WF_CURSOR, WF_CHARSET = 0x10, 0x20, 0x40

PARAMF_GLOBAL, PARAMF_SELF = 0x01, 0x02
PARAMF_GET, PARAMF_SUBSCRIBE, PARAMF_UNSUBSCRIBE = 0x100, 0x200, 0x400

# Key codes: the flags in the upper half, the type and command below.
KEY_TYPE_CMD = 0x20000000
KEY_CMD_FWINRT = 24
KEY_MAX = 0xFFFFFFFFFFFFFFFF
PAN_FORWARD = KEY_TYPE_CMD | KEY_CMD_FWINRT

PRIORITY_DEFAULT, PRIORITY_IDLE = 50, 0
CURSOR_DOTS = 0xC0  # dots 7 and 8

DRIVER_NAME, DRIVER_CODE, DRIVER_VERSION = "Stand-in", "si", "1"

# The parameters a client may read (and some write), by number: each
# connection's own or the server's, how the value is packed ("s" UTF-8,
# "Q*" key codes, else a struct format), the value (BRLTTY's defaults), and
# whether it may be written. The display size is filled in per display.
LOCAL, GLOBAL = "local", "global"
PARAM_CLIENT_PRIORITY, PARAM_DISPLAY_SIZE, PARAM_CURSOR_DOTS = 1, 6, 13
PARAMETERS = {
    0: (GLOBAL, "I", PROTOCOL_VERSION, False),  # server version
    PARAM_CLIENT_PRIORITY: (LOCAL, "I", PRIORITY_DEFAULT, True),
    2: (GLOBAL, "s", DRIVER_NAME, False),
    3: (GLOBAL, "s", DRIVER_CODE, False),
    4: (GLOBAL, "s", DRIVER_VERSION, False),
    5: (GLOBAL, "s", "", False),  # device model
    PARAM_DISPLAY_SIZE: (GLOBAL, "II", (0, 1), False),
    7: (GLOBAL, "s", "", False),  # device identifier
    8: (GLOBAL, "I", 0, False),  # device speed
    9: (GLOBAL, "B", 1, False),  # online
    10: (LOCAL, "B", 0, True),  # retain dots
    11: (GLOBAL, "B", 8, True),  # computer braille cell size
    12: (GLOBAL, "B", 0, True),  # literary braille
    PARAM_CURSOR_DOTS: (GLOBAL, "B", CURSOR_DOTS, True),
    14: (GLOBAL, "I", 800, True),  # cursor blink period, ms
    15: (GLOBAL, "B", 50, True),  # cursor blink percentage
    17: (GLOBAL, "B", 0, True),  # skip identical lines
    18: (GLOBAL, "B", 1, True),  # audible alerts
    19: (GLOBAL, "s", "", True),  # clipboard
    20: (GLOBAL, "Q*", (PAN_FORWARD,), False),  # commands bound to keys: its one key
    23: (GLOBAL, "Q*", (), False),  # the driver's key codes
    28: (GLOBAL, "s", "en-nabcc", True),  # computer braille table
    29: (GLOBAL, "s", "en-ueb-g2", True),  # literary braille table
    30: (GLOBAL, "s", "C", True),  # message locale
    31: (GLOBAL, "B", 8, False),  # device cell size
}


def _packed(form, value):
    if form == "s":
        return value.encode()
    if form == "Q*":
        return struct.pack(f">{len(value)}Q", *value)
    return struct.pack(">" + form, *(value if isinstance(value, tuple) else (value,)))


def _initial(scope):
    return {param: _packed(form, value) for param, (where, form, value, _) in PARAMETERS.items() if where == scope}


def _uint32(value):
    return struct.pack(">I", value)


def _dots(cell):
    """A cell's dots as the virtual driver writes them: "78" for dots 7 and 8."""
    return "".join(str(dot + 1) for dot in range(8) if cell & (1 << dot))


def _in_range(code, first, last):
    """Whether a key code is in a range as BRLTTY reads one: its lower half
    between the ends', its flags between the flags both ends have and the
    flags either has."""
    low, flags = code & 0xFFFFFFFF, code >> 32
    fewest, most = (first >> 32) & (last >> 32), (first >> 32) | (last >> 32)
    return (min(first & 0xFFFFFFFF, last & 0xFFFFFFFF) <= low <= max(first & 0xFFFFFFFF, last & 0xFFFFFFFF)
            and flags & fewest == fewest and flags & ~most == 0)


class _Refused(Exception):
    """A request answered with the protocol's error (or exception)."""

    def __init__(self, code, fatal=False):
        super().__init__(code)
        self.code = code
        self.fatal = fatal  # an exception: the request expects no answer, so only that tells the client


class _Client:
    def __init__(self, connection, number):
        self.socket = connection
        self.number = number
        self.writing = threading.Lock()
        self.version = None  # the client's protocol version, once said
        self.authorised = False
        self.tty = None  # the tty path, in tty mode
        self.entered = 0  # when it entered tty mode, to rank equals
        self.focus = None
        self.values = _initial(LOCAL)  # its own parameters, packed
        self.keys = []  # (accepted, first, last), the latest last
        self.watches = set()  # (param, subparam, global, self): the parameters it is told of
        self.written = False
        self.text = []
        self.or_mask = bytearray()
        self.cursor = 0

    def send(self, kind, payload=b""):
        with self.writing:
            self.socket.sendall(struct.pack(">II", len(payload), kind) + payload)

    @property
    def priority(self):
        return struct.unpack(">I", self.values[PARAM_CLIENT_PRIORITY])[0]

    def accepts(self, code):
        for accepted, first, last in reversed(self.keys):
            if _in_range(code, first, last):
                return accepted
        return False


class BrlapiStandIn(RecordedDisplay):
    def __init__(self, folder, cells):
        super().__init__()
        self.folder = folder
        self.cells = cells
        self.requests = []  # the kinds of request clients made, each once, in order
        self.versions = []  # the protocol version each client said it speaks
        self.path = None
        self._clients = []
        self._listener = None
        self._entries = 0
        self._values = _initial(GLOBAL)  # the server's parameters, packed
        self._values[PARAM_DISPLAY_SIZE] = _packed("II", (cells, 1))
        self._last_dots = None
        self._log = open(os.path.join(folder, "brlapi-standin.log"), "w", buffering=1)
        self._record()  # the display before a client writes: BRLTTY's own, blank line

    # The display, as braille_display.BrailleDisplay has it.

    def start(self):
        if not os.path.isdir(SOCKET_FOLDER):
            # BRLTTY makes it when its server first starts: as BRLTTY does,
            # open to every user, as a sticky folder.
            try:
                os.makedirs(SOCKET_FOLDER)
                os.chmod(SOCKET_FOLDER, 0o1777)
            except OSError as problem:
                raise BrailleUnavailable(f"no {SOCKET_FOLDER}, where BrlAPI's clients look for a display, "
                                         f"and none can be made: {problem}") from None
        for number in HOSTS:
            path = os.path.join(SOCKET_FOLDER, str(number))
            if os.path.exists(path) and not self._left_behind(path):
                continue  # another server's
            listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            try:
                listener.bind(path)
            except OSError as problem:
                listener.close()
                if problem.errno in (errno.EADDRINUSE, errno.EEXIST):
                    continue  # taken between the look and the bind
                raise BrailleUnavailable(f"cannot listen in {SOCKET_FOLDER}: {problem}") from None
            os.chmod(path, 0o666)  # Orca may run as another user than the harness
            listener.listen(4)
            self._listener, self.path = listener, path
            self._say(f"listening on {path} as host :{number}, {self.cells} cells")
            threading.Thread(target=self._accept, daemon=True).start()
            return {"BRLAPI_HOST": f":{number}", "BRLAPI_AUTH": "none"}
        raise BrailleUnavailable(f"no free BrlAPI host number in {HOSTS.start}..{HOSTS.stop - 1}")

    @staticmethod
    def _left_behind(path):
        """Whether a socket is one a server that ended left behind (nothing
        answers on it), now removed; only its owner can remove it."""
        probe = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            probe.connect(path)
            return False
        except ConnectionRefusedError:
            try:
                os.unlink(path)
                return True
            except OSError:
                return False
        except OSError:
            return False
        finally:
            probe.close()

    def written_by_a_client(self):
        """Whether a client (Orca) has shown anything on the display yet."""
        with self._lock:
            return any(shown.text.strip() for shown in self.shown)

    def shows_its_own_screen(self):
        """Whether no client holds the display (which then shows a blank line)."""
        with self._lock:
            return self._holder() is None

    def pan_forward(self):
        """Presses the display's key that pans forward, for the client that
        holds the display if it takes that key; returns what the display
        then shows, or None when that does not change (the end of the line,
        or no client to pan)."""
        with self._lock:
            holder = self._holder()
            count, before = len(self.shown), self.shown[-1].text
        if holder is None or not holder.accepts(PAN_FORWARD):
            self._say("pan forward: no client takes the key")
            return None
        try:
            holder.send(KEY, struct.pack(">II", PAN_FORWARD >> 32, PAN_FORWARD & 0xFFFFFFFF))
        except OSError:
            return None
        deadline = time.monotonic() + 2
        while time.monotonic() < deadline:
            time.sleep(0.05)
            with self._lock:
                if len(self.shown) > count:
                    break
        else:
            return None
        time.sleep(0.1)  # the last of what the key made
        with self._lock:
            shown = self.shown[-1]
        return shown if shown.text != before else None

    def stop(self):
        if self._listener is not None:
            listener, self._listener = self._listener, None
            try:
                listener.shutdown(socket.SHUT_RDWR)  # which ends a wait in accept(), as closing does not
            except OSError:
                pass
            listener.close()
        if self.path is not None:
            try:
                os.unlink(self.path)
            except FileNotFoundError:
                pass
            self.path = None
        with self._lock:
            clients = list(self._clients)
        for client in clients:
            try:
                client.socket.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
        self._say("stopped")
        self._log.close()

    # What the display shows.

    def _holder(self):
        """The client the display shows; with the lock held."""
        showing = [c for c in self._clients if c.tty is not None and c.written and c.priority != PRIORITY_IDLE]
        return max(showing, key=lambda c: (c.priority, c.entered), default=None)

    def _record(self):
        """Adds the display's state to what it showed, if that changed; with
        the lock held (or before the server starts)."""
        holder = self._holder()
        if holder is None:
            text, overlay = " " * self.cells, bytes(self.cells)
        else:
            text = "".join(holder.text)
            overlay = bytearray(holder.or_mask)
            if holder.cursor:
                overlay[holder.cursor - 1] |= self._values[PARAM_CURSOR_DOTS][0]
        dots = "|".join(_dots(cell) for cell in overlay)
        if self.shown and (self.shown[-1].text, self._last_dots) == (text, dots):
            return
        self._last_dots = dots
        self.shown.append(Shown(text, dots))

    # The server.

    def _say(self, line):
        try:
            self._log.write(f"{time.monotonic():.3f} {line}\n")
        except ValueError:
            pass

    def _accept(self):
        while True:
            listener = self._listener
            if listener is None:
                return
            try:
                connection, _ = listener.accept()
            except OSError:
                return
            with self._lock:
                self._entries += 1
                client = _Client(connection, self._entries)
                self._clients.append(client)
            self._say(f"client {client.number} connected")
            threading.Thread(target=self._serve, args=(client,), daemon=True).start()

    def _read(self, client, size):
        data = b""
        while len(data) < size:
            chunk = client.socket.recv(size - len(data))
            if not chunk:
                raise EOFError
            data += chunk
        return data

    def _serve(self, client):
        try:
            client.send(VERSION, _uint32(PROTOCOL_VERSION))
            while True:
                size, kind = struct.unpack(">II", self._read(client, 8))
                payload = self._read(client, size)
                if size > MAX_PACKET:
                    self._say(f"client {client.number}: a packet of {size} bytes, discarded")
                    continue
                if not self._handle(client, kind, payload):
                    break
        except (EOFError, OSError):
            pass
        finally:
            with self._lock:
                self._clients.remove(client)
                self._record()
            client.socket.close()
            self._say(f"client {client.number} gone")

    def _handle(self, client, kind, payload):
        """Answers one packet; returns whether the connection stays."""
        name = NAMES.get(kind, f"unknown {kind:#x}")
        with self._lock:
            if name not in self.requests:
                self.requests.append(name)
        if not client.authorised:
            return self._handshake(client, kind, payload)
        handler = {GET_DRIVER_NAME: self._driver_name, GET_MODEL_ID: self._model, GET_DISPLAY_SIZE: self._size,
                   ENTER_TTY: self._enter_tty, SET_FOCUS: self._set_focus, LEAVE_TTY: self._leave_tty,
                   IGNORE_KEYS: self._key_ranges, ACCEPT_KEYS: self._key_ranges, WRITE: self._write,
                   PARAM_VALUE: self._set_parameter, PARAM_REQUEST: self._parameter_request,
                   SYNCHRONIZE: lambda client, kind, payload: client.send(ACK)}.get(kind)
        try:
            if handler is None:
                raise _Refused(ERROR_UNKNOWN_INSTRUCTION)
            handler(client, kind, payload)
        except _Refused as refused:
            self._say(f"client {client.number}: {name} refused, error {refused.code}")
            if refused.fatal:
                client.send(EXCEPTION, struct.pack(">II", refused.code, kind) + payload[:MAX_PACKET - 8])
            else:
                client.send(ERROR, _uint32(refused.code))
        return True

    def _handshake(self, client, kind, payload):
        if client.version is None:
            if kind != VERSION or len(payload) < 4 or struct.unpack(">I", payload[:4])[0] < 8:
                client.send(ERROR, _uint32(ERROR_PROTOCOL_VERSION))
                return False
            client.version = struct.unpack(">I", payload[:4])[0]
            with self._lock:
                self.versions.append(client.version)
            self._say(f"client {client.number} speaks protocol version {client.version}")
            # Authorisation none: the client needs say no more.
            client.authorised = True
            client.send(AUTH, _uint32(AUTH_NONE))
            return True
        return False

    def _driver_name(self, client, kind, payload):
        client.send(kind, DRIVER_NAME.encode() + b"\0")

    def _model(self, client, kind, payload):
        client.send(kind, b"\0")

    def _size(self, client, kind, payload):
        client.send(kind, struct.pack(">II", self.cells, 1))

    def _enter_tty(self, client, kind, payload):
        if len(payload) < 4:
            raise _Refused(ERROR_INVALID_PACKET)
        count = struct.unpack(">I", payload[:4])[0]
        if len(payload) < 4 + 4 * count + 1:
            raise _Refused(ERROR_INVALID_PACKET)
        path = list(struct.unpack(f">{count}I", payload[4:4 + 4 * count]))
        driver = payload[4 + 4 * count + 1:]
        if len(driver) != payload[4 + 4 * count]:
            raise _Refused(ERROR_INVALID_PACKET)
        if driver:
            raise _Refused(ERROR_OPNOTSUPP)  # the driver's own key codes: this display has no keys of its own
        if client.tty is not None:
            raise _Refused(ERROR_ILLEGAL_INSTRUCTION if client.tty == path else ERROR_INVALID_PARAMETER)
        with self._lock:
            self._entries += 1
            client.tty, client.entered = path, self._entries
            # Every key to begin with, as BRLTTY (which keeps back a few
            # commands of its own, none that this display sends).
            client.keys = [(True, 0, KEY_MAX)]
            client.written, client.text = False, [" "] * self.cells
            client.or_mask, client.cursor = bytearray(self.cells), 0
        self._say(f"client {client.number} entered tty mode, path {path}")
        client.send(ACK)

    def _set_focus(self, client, kind, payload):
        if client.tty is None:
            raise _Refused(ERROR_ILLEGAL_INSTRUCTION, fatal=True)
        client.focus = struct.unpack(">I", payload[:4])[0] if len(payload) >= 4 else None

    def _leave_tty(self, client, kind, payload):
        if client.tty is None:
            raise _Refused(ERROR_ILLEGAL_INSTRUCTION)
        with self._lock:
            client.tty, client.keys, client.written = None, [], False
            self._record()
        self._say(f"client {client.number} left tty mode")
        client.send(ACK)

    def _key_ranges(self, client, kind, payload):
        if client.tty is None:
            raise _Refused(ERROR_ILLEGAL_INSTRUCTION)
        if len(payload) % 16:
            raise _Refused(ERROR_INVALID_PACKET)
        for offset in range(0, len(payload), 16):
            first, last = struct.unpack(">QQ", payload[offset:offset + 16])
            client.keys.append((kind == ACCEPT_KEYS, first, last))
        client.send(ACK)

    def _write(self, client, kind, payload):
        """A write, checked as BRLTTY checks it; a write has no answer, so
        what is wrong with one is told by an exception."""
        def refuse(code):
            return _Refused(code, fatal=True)

        if len(payload) < 4:
            raise refuse(ERROR_INVALID_PACKET)
        if client.tty is None:
            raise refuse(ERROR_ILLEGAL_INSTRUCTION)
        flags, rest = struct.unpack(">I", payload[:4])[0], payload[4:]
        if flags == 0 and not rest:
            with self._lock:
                client.written = False  # the client lets the display go
                self._record()
            return
        if flags & WF_DISPLAYNUMBER:
            raise refuse(ERROR_OPNOTSUPP)

        def take(size):
            nonlocal rest
            if len(rest) < size:
                raise refuse(ERROR_INVALID_PACKET)
            taken, rest = rest[:size], rest[size:]
            return taken

        cells = self.cells
        if flags & WF_REGION:
            begin, size = struct.unpack(">Ii", take(8))
            fill = size < 0
            size = abs(size)
            if not (1 <= begin <= cells and 1 <= size <= cells and begin + size - 1 <= cells):
                raise refuse(ERROR_INVALID_PARAMETER)
        else:
            begin, size, fill = 1, cells, True
        text = take(struct.unpack(">I", take(4))[0]) if flags & WF_TEXT else None
        if flags & WF_ATTR_AND:
            take(size)  # it only takes dots from the text, which this display leaves out
        or_mask = take(size) if flags & WF_ATTR_OR else None
        cursor = struct.unpack(">I", take(4))[0] if flags & WF_CURSOR else None
        if cursor is not None and cursor > cells:
            raise refuse(ERROR_INVALID_PACKET)
        charset = None
        if flags & WF_CHARSET:
            if text is None:
                raise refuse(ERROR_INVALID_PACKET)
            charset = take(take(1)[0]).decode("ascii", "replace")
        if rest:
            raise refuse(ERROR_INVALID_PACKET)
        filled = cells - begin + 1 if fill else size
        characters = None
        if text is not None:
            characters = list(self._decode(text, charset))
            if not fill and len(characters) != size:
                raise refuse(ERROR_INVALID_PACKET)
            if fill and len(characters) <= filled and flags & (WF_ATTR_AND | WF_ATTR_OR) and len(characters) != size:
                raise refuse(ERROR_INVALID_PACKET)
            characters = characters[:filled]
        with self._lock:
            start = begin - 1
            if characters is not None:
                client.text[start:start + len(characters)] = characters
                if fill:
                    client.text[start + len(characters):] = [" "] * (cells - start - len(characters))
            if or_mask is not None:
                client.or_mask[start:start + filled] = or_mask + bytes(filled - size)
            elif characters is not None:
                client.or_mask[start:start + filled] = bytes(filled)  # text alone clears the marks it covers
            if cursor is not None:
                client.cursor = cursor
            client.written = True
            self._record()

    @staticmethod
    def _decode(text, charset):
        # Without a charset the client writes in the server's, which is
        # UTF-8 here (the session runs in C.UTF-8).
        name = (charset or "UTF-8").upper()
        if name in ("WCHAR_T", "UCS-4", "UCS4"):
            name = "UTF-32-LE" if sys.byteorder == "little" else "UTF-32-BE"
        try:
            return codecs.decode(text, name.replace("ISO_", "ISO-"))
        except (LookupError, UnicodeDecodeError):
            raise _Refused(ERROR_INVALID_PACKET, fatal=True) from None

    # Parameters.

    @staticmethod
    def _parameter(param, flags, value=None):
        """A parameter's entry, checked as BRLTTY checks a request for it
        (to write it, with a value): refused, or its scope and format."""
        if param not in PARAMETERS:
            # Key names, braille rows, the cells rendered, a driver's
            # properties: this display has none of them, or cannot tell.
            raise _Refused(ERROR_INVALID_PARAMETER)
        scope, form, _, writable = PARAMETERS[param]
        if value is not None and not writable:
            raise _Refused(ERROR_READONLY_PARAMETER)
        if bool(flags & PARAMF_GLOBAL) != (scope == GLOBAL):
            raise _Refused(ERROR_INVALID_PARAMETER)
        if value is not None and form not in ("s", "Q*") and len(value) != struct.calcsize(">" + form):
            raise _Refused(ERROR_INVALID_PARAMETER)
        return scope, form

    def _parameter_request(self, client, kind, payload):
        if len(payload) != 16:
            raise _Refused(ERROR_INVALID_PACKET)
        flags, param, high, low = struct.unpack(">IIII", payload)
        if flags & PARAMF_SUBSCRIBE and flags & PARAMF_UNSUBSCRIBE:
            raise _Refused(ERROR_INVALID_PARAMETER)
        scope, _ = self._parameter(param, flags)
        watch = (param, (high << 32) | low, flags & PARAMF_GLOBAL)
        with self._lock:
            if flags & PARAMF_SUBSCRIBE:
                client.watches.add(watch + (flags & PARAMF_SELF,))
            elif flags & PARAMF_UNSUBSCRIBE:
                client.watches -= {w for w in client.watches if w[:3] == watch}
            value = (client.values if scope == LOCAL else self._values)[param]
        if flags & PARAMF_GET:
            client.send(PARAM_VALUE, struct.pack(">IIII", flags & PARAMF_GLOBAL, param, high, low) + value)
        else:
            client.send(ACK)

    def _set_parameter(self, client, kind, payload):
        if len(payload) < 16:
            raise _Refused(ERROR_INVALID_PACKET)
        flags, param, high, low = struct.unpack(">IIII", payload[:16])
        value = payload[16:]
        scope, _ = self._parameter(param, flags, value)
        watch = (param, (high << 32) | low, flags & PARAMF_GLOBAL)
        with self._lock:
            (client.values if scope == LOCAL else self._values)[param] = value
            # As BRLTTY: the writer hears of its own change only if it asked to.
            told = [c for c in (self._clients if scope == GLOBAL else [client])
                    if (watch + (PARAMF_SELF,) in c.watches) or (c is not client and watch + (0,) in c.watches)]
            self._record()  # a client idles, or comes back
        self._say(f"client {client.number}: parameter {param} set to {value.hex()}")
        client.send(ACK)
        for other in told:
            try:
                other.send(PARAM_UPDATE, struct.pack(">IIII", flags & PARAMF_GLOBAL, param, high, low) + value)
            except OSError:
                pass
