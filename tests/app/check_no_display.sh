#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Starts the program where no display can be opened and checks that it says
# so in one line on standard error and exits with status 1: no abort, no
# core dump, no advice to reinstall.
# Usage: check_no_display.sh PROGRAM
set -u
program=$1
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
failed=0

check() { # description, then the environment to start the program in
    description=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" >"$out" 2>"$err"
    status=$?
    lines=$(wc -l <"$err")
    if [ "$status" -eq 1 ] && [ "$lines" -eq 1 ] && [ ! -s "$out" ] \
        && grep -q 'could not open a display with the ".*" platform' "$err"; then
        echo "PASS: $description: $(cat "$err")"
    else
        echo "FAIL: $description: status $status, $lines lines on standard error:"
        cat "$err"
        failed=1
    fi
}

check "DISPLAY unset"
check "no server at DISPLAY=:93" DISPLAY=:93
check "unknown QT_QPA_PLATFORM" QT_QPA_PLATFORM=no-such-platform
exit $failed
