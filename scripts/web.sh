#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Builds the program for a web browser (the web preset: Debian's
# emscripten, the windows over ui/toolkit/web/) into build/web/:
#   build/web/folder/      slopometer.html, .js (the module inside) and .css, for any static server
#   build/web/slopometer.html   the same as one file, the module inside it,
#                          which opens from disk and works offline
#   scripts/web.sh            builds
#   scripts/web.sh --serve    builds, then serves build/web/folder/ on
#                             127.0.0.1 (port 8000, or SLOPOMETER_WEB_PORT)
# emscripten builds its C and C++ libraries into the build's own cache
# (build/emscripten-cache, which the wasm preset shares) the first time.
set -eu
cd "$(dirname "$0")/.."
. scripts/lib/common.sh

serve=false
case "${1:-}" in
--serve) serve=true ;;
"") ;;
*)
    echo "usage: scripts/web.sh [--serve]" >&2
    exit 2
    ;;
esac

scripts/steps/setup.sh web
mkdir -p build
step "configuring the web preset"
run_logged build/web-configure.log 30 cmake --preset web
step "building the program for a browser"
run_logged build/web-build.log 40 cmake --build --preset web

step "putting the pages in build/web"
rm -rf build/web
mkdir -p build/web/folder
built=build/web-cmake/app/web
cp "$built"/folder/slopometer.html "$built"/folder/slopometer.css "$built"/folder/slopometer.js \
    build/web/folder/
cp "$built"/single/slopometer.html build/web/slopometer.html
single_bytes=$(wc -c <build/web/slopometer.html)
single_gzipped=$(gzip -9 -c build/web/slopometer.html | wc -c)
echo "build/web/slopometer.html: $single_bytes bytes, $single_gzipped gzipped"
echo "build/web/folder/: $(du -cb build/web/folder/* | tail -n 1 | cut -f 1) bytes"

if $serve; then
    port=${SLOPOMETER_WEB_PORT:-8000}
    echo "Serving at http://127.0.0.1:$port/slopometer.html (Ctrl+C stops)"
    exec python3 -m http.server --bind 127.0.0.1 --directory build/web/folder "$port"
fi
