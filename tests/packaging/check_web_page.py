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
all loaded and the program started. Meanwhile nothing may reach the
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

# True once the focus is on the first control of the first window, the
# window's caption in its heading and the control's name at the end of its
# id, as the program names them.
FIRST_WINDOW_UP = """(() => {
    const element = document.activeElement;
    const window = element && element.closest('section');
    const heading = window && window.querySelector('h2');
    return Boolean(heading && heading.textContent === %s
        && element.id.replace(/^w\\d+-/, '') === %s);
})()""" % (json.dumps(CAPTION), json.dumps(FIRST_CONTROL))


class Browser:
    """Chromium with a DevTools session on one page."""

    def __init__(self, profile):
        chromium = shutil.which("chromium") or "/usr/bin/chromium"
        options = ["--headless=new", "--disable-gpu", "--no-first-run", "--no-default-browser-check",
                   "--disable-background-networking", "--disable-extensions", "--remote-debugging-pipe",
                   f"--user-data-dir={profile}"]
        if os.geteuid() == 0:
            options.append("--no-sandbox")  # Chromium refuses root otherwise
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
                raise RuntimeError("Chromium closed its DevTools pipe (its log: %s)" % self.log.name)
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

    scratch = tempfile.mkdtemp(prefix="slopometer-web-page.")
    browser = Browser(scratch)
    up = False
    try:
        for domain in ("Runtime", "Log", "Network", "Page"):
            browser.page(f"{domain}.enable")
        browser.page("Page.navigate", {"url": address})
        deadline = time.monotonic() + START_LIMIT
        while not up and time.monotonic() < deadline:
            up = browser.page("Runtime.evaluate", {"expression": FIRST_WINDOW_UP, "returnByValue": True})[
                "result"].get("value") is True
            if not up:
                time.sleep(0.2)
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
    if problems:
        print(f"FAIL: {address}: the program started, but the page had the problems above")
        return 1
    print(f"PASS: {address}: the module opened its {CAPTION} window, {FIRST_CONTROL} focused; "
          "nothing on the console, no error, no request outside the folder")
    return 0


if __name__ == "__main__":
    sys.exit(main())
