#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Runs a test program on an X server of its own (scripts/lib/x_server.sh)
# with a window manager (openbox) to frame its windows, for what the
# offscreen platform hides: there a new window is active the moment it is
# shown, has no frame, and Qt clears the menu bar's current item as a
# message box takes the focus, before a test can see whether the bar had
# cleared it itself.
# Usage: on_x_server.sh [--screen WxH] [--xft-dpi DPI] TEST_PROGRAM [ARGUMENT...]
#   --screen: the screen's size (1280x1024 unless given)
#   --xft-dpi: Xft.dpi, as a desktop's settings daemon sets it for its text size
set -eu
screen=1280x1024
xft_dpi=
while :; do
    case $1 in
        --screen) screen=$2; shift 2 ;;
        --xft-dpi) xft_dpi=$2; shift 2 ;;
        *) break ;;
    esac
done
. "$(dirname "$0")/../../scripts/lib/x_server.sh"
work=$(mktemp -d)
server_started=
wm=
trap '[ -z "$wm" ] || kill $wm 2>/dev/null; [ -z "$server_started" ] || stop_x_server; rm -rf "$work"' EXIT

# -noreset: Xft.dpi is a property of the root window, which a server that
# resets when its last client leaves would lose before the test connects.
start_x_server "$work" -noreset -screen 0 "${screen}x24"
server_started=yes
echo "$(x_server_state)"
[ -z "$xft_dpi" ] || echo "Xft.dpi: $xft_dpi" | xrdb -nocpp -merge
openbox >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 600); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q WINDOW && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q WINDOW || { echo "FAIL: openbox did not manage the screen"; exit 1; }

status=0
QT_QPA_PLATFORM=xcb "$@" || status=$?
if ! kill -0 "$x_server_pid" 2>/dev/null; then
    echo "FAIL: during the test, $(x_server_state)"
    status=1
fi
exit $status
