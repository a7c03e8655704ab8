#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Runs the global-menu test (tst_global_menu.cpp) as the program meets a
# global menu: on an X server of its own (scripts/lib/x_server.sh),
# with a stand-in global menu on a session bus of its own.
# Usage: check_global_menu.sh TEST_PROGRAM STAND_IN
set -eu
test_program=$1
stand_in=$2
. "$(dirname "$0")/../../scripts/lib/x_server.sh"
work=$(mktemp -d)
server_started=
trap '[ -z "$server_started" ] || stop_x_server; kill $registrar 2>/dev/null || true; rm -rf "$work"' EXIT
registrar=

start_x_server "$work" -screen 0 1280x1024x24
server_started=yes
echo "$(x_server_state)"

dbus-daemon --config-file="$(dirname "$0")/private_bus.conf" --nofork --nopidfile --print-address=3 3>"$work/bus" 2>/dev/null &
bus=$!
trap 'stop_x_server; kill $registrar $bus 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 300); do [ -s "$work/bus" ] && break; sleep 0.1; done
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS
[ -n "$DBUS_SESSION_BUS_ADDRESS" ] || { echo "FAIL: dbus-daemon gave no bus"; exit 1; }

mkfifo "$work/registrar.in"
"$stand_in" registrar <"$work/registrar.in" >"$work/registrar.log" &
registrar=$!
exec 4>"$work/registrar.in" # its standard input, open while it runs
for _ in $(seq 300); do grep -q ready "$work/registrar.log" && break; sleep 0.1; done
grep -q ready "$work/registrar.log" || { echo "FAIL: the stand-in global menu did not start"; exit 1; }

status=0
QT_QPA_PLATFORM=xcb "$test_program" || status=$?
if ! kill -0 "$x_server_pid" 2>/dev/null; then
    echo "FAIL: during the test, $(x_server_state)"
    status=1
fi
# A window whose bar Qt hands over even for a moment has its menu shown in
# the global menu meanwhile: only the plain window's may be there.
windows=$(sed -n 's/^registered \([0-9]*\) .*/\1/p' "$work/registrar.log" | sort -u | wc -l)
echo "windows whose menu bar was handed to the global menu: $windows (the plain one only)"
if [ "$windows" -ne 1 ]; then
    echo "FAIL: the global menu was handed these: $(grep registered "$work/registrar.log" | tr '\n' ' ')"
    status=1
fi
exit $status
