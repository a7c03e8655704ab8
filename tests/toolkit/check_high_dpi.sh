#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Runs the start-up scale test (tst_high_dpi.cpp) on an X server of its own
# (scripts/lib/x_server.sh), with no window manager, which would place and
# frame the test's windows.
# Usage: check_high_dpi.sh TEST_PROGRAM
set -eu
test_program=$1
. "$(dirname "$0")/../../scripts/lib/x_server.sh"
work=$(mktemp -d)
server_started=
trap '[ -z "$server_started" ] || stop_x_server; rm -rf "$work"' EXIT

# -noreset: Xft.dpi is a property of the root window, which a server that
# resets when its last client leaves would lose between the test's runs.
start_x_server "$work" -noreset -screen 0 1280x1024x24
server_started=yes
status=0
"$test_program" || status=$?
if ! kill -0 "$x_server_pid" 2>/dev/null; then
    echo "FAIL: during the test, $(x_server_state)"
    status=1
fi
exit $status
