#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Runs the X11 text-size test (tst_appearance_x11.cpp) on an X server of its
# own (scripts/lib/x_server.sh) the size of a common school laptop's screen,
# with a window manager (openbox) to frame its windows and Xft.dpi at text
# size 2, as GNOME's settings daemon sets it.
# Usage: check_appearance_x11.sh TEST_PROGRAM
set -eu
test_program=$1
. "$(dirname "$0")/../../scripts/lib/x_server.sh"
work=$(mktemp -d)
server_started=
wm=
trap '[ -z "$wm" ] || kill $wm 2>/dev/null; [ -z "$server_started" ] || stop_x_server; rm -rf "$work"' EXIT

# -noreset: Xft.dpi is a property of the root window, which a server that
# resets when its last client leaves would lose before the test connects.
start_x_server "$work" -noreset -screen 0 1366x768x24
server_started=yes
echo "$(x_server_state)"
echo "Xft.dpi: 192" | xrdb -nocpp -merge
openbox >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 600); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q WINDOW && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q WINDOW || { echo "FAIL: openbox did not manage the screen"; exit 1; }

status=0
QT_QPA_PLATFORM=xcb "$test_program" || status=$?
if ! kill -0 "$x_server_pid" 2>/dev/null; then
    echo "FAIL: during the test, $(x_server_state)"
    status=1
fi
exit $status
