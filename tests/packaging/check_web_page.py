#!/usr/bin/env python3
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

"""The installed page, opened in headless Chromium, really runs the program.

  check_web_page.py PAGE [--over http|file]

PAGE is the page as installed (/usr/share/slopometer-web/slopometer.html).
--over http (the default) serves its folder on 127.0.0.1, as any static
server would; --over file opens it from disk.

The page holds no window of its own: the first window, the selection
window with its first button focused, is made by the module once it runs.
So that window up means that the script, the module and the style sheet
all loaded and the program started. Then, by the keyboard, as a student
would: Enter opens the Line Perpendicularity window, and Enter there,
nothing typed, shows a message box, which waits for OK inside the command
that showed it (Asyncify, built with the list of functions it may wait
in); Enter on OK closes it, and the focus goes back to the window. Each
key is pressed only once the focus is where the program takes it.
Meanwhile nothing may reach the
console (the program writes nothing there: a message is a fault, a
refused content security policy or a missing file among them), no error
may be thrown, and nothing may be requested from outside the page's
folder.

Chromium is driven over its DevTools protocol on a pipe
(--remote-debugging-pipe), with Python's standard library alone: no
network, no npm package."""

import argparse
import functools
import http.server
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import time

CAPTION = "Selection Screen"
FIRST_CONTROL = "Command1"
# Long enough for a slow testbed to compile the module; it bounds a page
# that never starts, it measures nothing.
START_LIMIT = 60


def focus_on(caption, control):
    """True once the focus is on that control of that window: the window's
    caption in its heading, the control's name at the end of its id."""
    return """(() => {
        const element = document.activeElement;
        const window = element && element.closest('section');
        const heading = window && window.querySelector('h2');
        return Boolean(heading && heading.textContent === %s
            && element.id.replace(/^w\\d+-/, '') === %s && !element.closest('dialog'));
    })()""" % (json.dumps(caption), json.dumps(control))


# An open message box with the focus on its OK.
ON_OK = """(() => {
    const dialog = document.querySelector('dialog[open]');
    return Boolean(dialog && document.activeElement
        && document.activeElement.closest('dialog') === dialog
        && document.activeElement.textContent === 'OK');
})()"""

# What the student does after the first window, each key pressed once the
# focus is where it should be, and where the focus is then.
STEPS = [
    ("Enter", focus_on("Line Perpendicularity", "Text8"), "the Line Perpendicularity window, Text8 focused"),
    ("Enter", ON_OK, "a message box, OK focused"),
    ("Enter", focus_on("Line Perpendicularity", "Text8"), "the message box closed, Text8 focused again"),
]


class Browser:
    """Chromium with a DevTools session on one page."""

    def __init__(self, profile):
        chromium = shutil.which("chromium") or "/usr/bin/chromium"
        options = ["--headless=new", "--disable-gpu", "--no-first-run", "--no-default-browser-check",
                   "--disable-background-networking", "--disable-extensions", "--remote-debugging-pipe",
                   f"--user-data-dir={profile}", "--no-sandbox"]
        # No sandbox, as root or not: a testbed in user namespaces, as
        # autopkgtest's unshare testbed is, cannot nest Chromium's own, and
        # the page is the package's, served here.
        self.log = open(os.path.join(profile, "chromium.log"), "wb")
        # The protocol is on descriptors 3 (to Chromium) and 4 (from it).
        self.process = subprocess.Popen(
            ["sh", "-c", 'exec "$0" "$@" 3<&0 4>&1 </dev/null >&2', chromium, *options, "about:blank"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log)
        self.next_id = 0
        self.events = []
        self.buffer = b""
        target = self.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        self.session = self.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]

    def send(self, method, params, session):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        self.process.stdin.write(json.dumps(message).encode() + b"\0")
        self.process.stdin.flush()
        return self.next_id

    def receive(self):
        while b"\0" not in self.buffer:
            chunk = os.read(self.process.stdout.fileno(), 65536)
            if not chunk:
                self.log.flush()
                with open(self.log.name, errors="replace") as log:
                    tail = "".join(log.readlines()[-20:])
                raise RuntimeError(f"Chromium closed its DevTools pipe; the end of its log:\n{tail}")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, params=None, on_page=False):
        wanted = self.send(method, params or {}, self.session if on_page else None)
        while True:
            message = self.receive()
            if message.get("id") == wanted:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message["result"]
            if "method" in message:
                self.events.append(message)

    def page(self, method, params=None):
        return self.call(method, params, on_page=True)

    def holds(self, expression, limit):
        """Whether the expression comes true in the page within limit seconds."""
        deadline = time.monotonic() + limit
        while True:
            if self.page("Runtime.evaluate", {"expression": expression, "returnByValue": True})[
                    "result"].get("value") is True:
                return True
            if time.monotonic() > deadline:
                return False
            time.sleep(0.2)

    def press(self, key):
        codes = {"Enter": 13}
        for kind in ("rawKeyDown", "char", "keyUp"):
            event = {"type": kind, "key": key, "code": key, "windowsVirtualKeyCode": codes[key]}
            if kind == "char":
                event = {"type": kind, "text": "\r", "unmodifiedText": "\r", "key": key}
            self.page("Input.dispatchKeyEvent", event)

    def close(self):
        try:
            self.call("Browser.close")
        except (RuntimeError, OSError):
            pass
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.log.close()


def problems_in(events, folder_address):
    """What went wrong in the page, one line each."""
    problems = []
    for event in events:
        method, params = event["method"], event.get("params", {})
        if method == "Runtime.consoleAPICalled":
            words = " ".join(str(a.get("value", a.get("description", ""))) for a in params.get("args", []))
            problems.append(f"console {params.get('type')}: {words}")
        elif method == "Runtime.exceptionThrown":
            details = params.get("exceptionDetails", {})
            problems.append("error: " + details.get("exception", {}).get("description", details.get("text", "")))
        elif method == "Log.entryAdded":
            entry = params.get("entry", {})
            problems.append(f"{entry.get('source')} {entry.get('level')}: {entry.get('text')} {entry.get('url', '')}")
        elif method == "Network.requestWillBeSent":
            address = params.get("request", {}).get("url", "")
            if not address.startswith(folder_address) and not address.startswith("data:"):
                problems.append(f"request: {address[:100]}")
        elif method == "Network.loadingFailed":
            problems.append(f"failed to load: {params.get('errorText')} ({params.get('type')})")
    return problems


def serve(folder):
    handler = functools.partial(QuietHandler, directory=str(folder))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("page", type=pathlib.Path)
    parser.add_argument("--over", choices=("http", "file"), default="http")
    arguments = parser.parse_args()
    page = arguments.page.resolve()
    # Else the window could be in the page before the module ran.
    if CAPTION in page.read_text():
        sys.exit(f"FAIL: {page} holds the caption {CAPTION!r} itself")

    server = None
    if arguments.over == "http":
        server = serve(page.parent)
        folder_address = "http://127.0.0.1:%d/" % server.server_address[1]
    else:
        folder_address = page.parent.as_uri() + "/"
    address = folder_address + page.name

    scratch = tempfile.mkdtemp(prefix="slopometer-web-page.", dir=os.environ.get("AUTOPKGTEST_TMP"))
    try:
        browser = Browser(scratch)
    except RuntimeError as error:
        print(f"FAIL: Chromium did not start: {error}")
        return 1
    up = False
    reached = []
    try:
        for domain in ("Runtime", "Log", "Network", "Page"):
            browser.page(f"{domain}.enable")
        browser.page("Page.navigate", {"url": address})
        up = browser.holds(focus_on(CAPTION, FIRST_CONTROL), START_LIMIT)
        for key, expression, what in STEPS if up else []:
            browser.press(key)
            if not browser.holds(expression, 10):
                break
            reached.append(what)
        windows = browser.page("Runtime.evaluate", {
            "expression": "[...document.querySelectorAll('section h2')].map((h) => h.textContent)",
            "returnByValue": True})["result"].get("value")
        problems = problems_in(browser.events, folder_address)
    finally:
        browser.close()
        if server:
            server.shutdown()
    shutil.rmtree(scratch, ignore_errors=True)

    for problem in problems:
        print(f"  {problem}")
    if not up:
        print(f"FAIL: {address}: no {CAPTION} window with {FIRST_CONTROL} focused (the windows: {windows})")
        return 1
    for what in reached:
        print(f"  then {what}")
    if len(reached) < len(STEPS):
        print(f"FAIL: {address}: after {CAPTION}, Enter did not bring {STEPS[len(reached)][2]} "
              f"(the windows: {windows})")
        return 1
    if problems:
        print(f"FAIL: {address}: the program ran, but the page had the problems above")
        return 1
    print(f"PASS: {address}: the module opened its {CAPTION} window, {FIRST_CONTROL} focused, "
          "and a message box waited for OK; nothing on the console, no error, no request outside the folder")
    return 0


if __name__ == "__main__":
    sys.exit(main())
