#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Runs a window test on an X server of its own (scripts/lib/x_server.sh)
# with a window manager (openbox), for what the offscreen platform hides:
# there a new window is active the moment it is shown, and Qt clears the
# bar's current item as the message box takes the focus, before the test
# can see whether the bar had cleared it itself.
# Usage: check_on_x_server.sh TEST_PROGRAM [TEST_FUNCTION...]
set -eu
. "$(dirname "$0")/../../scripts/lib/x_server.sh"
work=$(mktemp -d)
server_started=
wm=
trap '[ -z "$wm" ] || kill $wm 2>/dev/null; [ -z "$server_started" ] || stop_x_server; rm -rf "$work"' EXIT

start_x_server "$work" -screen 0 1280x1024x24
server_started=yes
echo "$(x_server_state)"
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
