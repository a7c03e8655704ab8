#!/usr/bin/env python3
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

"""Puts the page together from its template, its style sheet and the
module emscripten built.

  assemble_page.py folder|single SOURCE_DIR MODULE_DIR OUT_DIR

folder: slopometer.html beside slopometer.css and slopometer.js, for a
static server. single: one slopometer.html with the style sheet and the
script written in, which opens from disk. Either way the script holds the
module, compressed, and the page's content security policy allows only what
the page holds: no connection at all (the module is never fetched), a script
or style sheet of the page's own files or, inline, by its own SHA-256 alone."""

import base64
import gzip
import hashlib
import pathlib
import sys


LOADER = """var Module = {instantiateWasm: function(imports, receive) {
    var text = '@MODULE@';
    var packed;
    if (Uint8Array.fromBase64) {
        packed = Uint8Array.fromBase64(text);
    } else {
        text = atob(text);
        packed = new Uint8Array(text.length);
        for (var i = 0; i < text.length; ++i)
            packed[i] = text.charCodeAt(i);
    }
    var unpacked = new Response(packed).body.pipeThrough(new DecompressionStream('gzip'));
    WebAssembly.instantiateStreaming(new Response(unpacked, {headers: {'Content-Type': 'application/wasm'}}), imports)
        .then(function(output) { receive(output.instance, output.module); });
    return {};
}};
"""


def digest(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


def main():
    variant, source, module, out = sys.argv[1], *map(pathlib.Path, sys.argv[2:])
    template = (source / "slopometer.html").read_text()
    css = (source / "slopometer.css").read_text()
    script = (module / "slopometer.js").read_text()
    out.mkdir(parents=True, exist_ok=True)
    common = "default-src 'none'; img-src data:; base-uri 'none'; form-action 'none'; connect-src 'none'"
    # The module as gzip in base64: the page unpacks it with the browser's
    # own DecompressionStream, reading from memory (no request, so the policy
    # can forbid every connection), compiles it as it comes, and hands it to
    # the runtime through instantiateWasm. The bytes go in as a Response's
    # body, read at once as the script runs: a Blob's stream would come
    # through the browser's blob store in a task of its own, after the page's
    # first layout. Base64 of the module itself would be half as large again,
    # emscripten's own single-file build that and more.
    module_bytes = gzip.compress((module / "slopometer.wasm").read_bytes(), 9, mtime=0)
    script = LOADER.replace("@MODULE@", base64.b64encode(module_bytes).decode()) + script
    if variant == "folder":
        policy = f"{common}; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'"
        style = '<link rel="stylesheet" href="slopometer.css">'
        code = '<script src="slopometer.js"></script>'
        (out / "slopometer.css").write_text(css)
        (out / "slopometer.js").write_text(script)
    else:
        # "</" would end the element early: the script and style sheet have none.
        if "</script" in script.lower() or "</style" in css.lower():
            sys.exit("assemble_page.py: an end tag inside the inlined text")
        policy = f"{common}; script-src {digest(script)} 'wasm-unsafe-eval'; style-src {digest(css)}"
        style = f"<style>{css}</style>"
        code = f"<script>{script}</script>"
    icon = (source.parent / "icons" / "slopometer.svg").read_bytes()
    icon_address = "data:image/svg+xml;base64," + base64.b64encode(icon).decode()
    page = template.replace("@ICON@", icon_address).replace("@POLICY@", policy).replace("@STYLE@", style).replace("@SCRIPT@", code)
    (out / "slopometer.html").write_text(page)


if __name__ == "__main__":
    main()
