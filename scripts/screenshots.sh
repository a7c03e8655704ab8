#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Takes screenshots of the three windows on a virtual X server and writes
# them to docs/: select.png, parallel.png and perpend.png.
set -eu
cd "$(dirname "$0")/.."

. scripts/lib/common.sh
. scripts/lib/x_server.sh
scripts/steps/setup.sh screenshots
cmake --preset default >/dev/null
cmake --build --preset default

step "starting an X server of the script's own"
work=$(mktemp -d)
at_exit 'rm -rf "$work"'
start_x_server "$work" -screen 0 1280x800x24
at_exit 'stop_x_server'

window_named() {
    for _ in $(seq 50); do
        id=$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1) || true
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    echo "no window named $1 ($(x_server_state))" >&2
    return 1
}

shoot() {
    sleep 0.5 # let the window paint
    import -window "$1" "docs/$2.png"
    echo "docs/$2.png"
}

mkdir -p docs
step "taking the screenshots"
QT_QPA_PLATFORM=xcb build/default/app/slopometer &
app=$!
at_exit 'kill $app 2>/dev/null || true'

select=$(window_named "Selection Screen")
shoot "$select" select

# The focus opens on "Perpendicular Slopometer": Enter presses it.
xdotool windowfocus --sync "$select" key Return
shoot "$(window_named "Line Perpendicularity")" perpend

xdotool windowfocus --sync "$select" key Tab Return
shoot "$(window_named "Parallel Lines")" parallel
