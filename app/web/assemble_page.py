#!/usr/bin/env python3
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

"""Puts the page together from its template, its style sheet and the
module emscripten built.

  assemble_page.py folder|single SOURCE_DIR MODULE_DIR OUT_DIR

folder: slopometer.html beside slopometer.css, slopometer.js and
slopometer.wasm, for a static server. single: one slopometer.html with the
style sheet and the script (the module inside it) written in, which opens
from disk. Either way the page's content security policy allows only what
it holds: no address is ever fetched but, in the folder, the module itself;
an inline style or script is allowed by its own SHA-256 alone."""

import base64
import hashlib
import pathlib
import shutil
import sys


def digest(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


def main():
    variant, source, module, out = sys.argv[1], *map(pathlib.Path, sys.argv[2:])
    template = (source / "slopometer.html").read_text()
    css = (source / "slopometer.css").read_text()
    script = (module / "slopometer.js").read_text()
    out.mkdir(parents=True, exist_ok=True)
    common = "default-src 'none'; img-src data:; base-uri 'none'; form-action 'none'"
    if variant == "folder":
        policy = f"{common}; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; connect-src 'self'"
        style = '<link rel="stylesheet" href="slopometer.css">'
        code = '<script src="slopometer.js"></script>'
        (out / "slopometer.css").write_text(css)
        shutil.copyfile(module / "slopometer.js", out / "slopometer.js")
        shutil.copyfile(module / "slopometer.wasm", out / "slopometer.wasm")
    else:
        # "</" would end the element early: the script and style sheet have none.
        if "</script" in script.lower() or "</style" in css.lower():
            sys.exit("assemble_page.py: an end tag inside the inlined text")
        policy = f"{common}; script-src {digest(script)} 'wasm-unsafe-eval'; style-src {digest(css)}; connect-src 'none'"
        style = f"<style>{css}</style>"
        code = f"<script>{script}</script>"
    icon = (source.parent / "icons" / "slopometer.svg").read_bytes()
    icon_address = "data:image/svg+xml;base64," + base64.b64encode(icon).decode()
    page = template.replace("@ICON@", icon_address).replace("@POLICY@", policy).replace("@STYLE@", style).replace("@SCRIPT@", code)
    (out / "slopometer.html").write_text(page)


if __name__ == "__main__":
    main()
