#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Takes screenshots of the three windows on a virtual X server and writes
# them to docs/: select.png, parallel.png and perpend.png.
set -eu
cd "$(dirname "$0")/.."

if [ "${1:-}" != "--on-display" ]; then
    scripts/steps/setup.sh screenshots
    cmake --preset default >/dev/null
    cmake --build --preset default
    exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" --on-display
fi

window_named() {
    for _ in $(seq 50); do
        id=$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1) || true
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    echo "no window named $1" >&2
    return 1
}

shoot() {
    sleep 0.5 # let the window paint
    import -window "$1" "docs/$2.png"
    echo "docs/$2.png"
}

mkdir -p docs
build/default/app/slopometer &
app=$!
trap 'kill $app 2>/dev/null || true' EXIT

select=$(window_named "Selection Screen")
shoot "$select" select

# The focus opens on "Perpendicular Slopometer": Enter presses it.
xdotool windowfocus --sync "$select" key Return
shoot "$(window_named "Line Perpendicularity")" perpend

xdotool windowfocus --sync "$select" key Tab Return
shoot "$(window_named "Parallel Lines")" parallel
