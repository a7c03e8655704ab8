#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Runs a test when what it needs is installed. Otherwise it says which test
# is skipped and what is missing, adds that line to the build's list of
# skipped tests (which CTest prints at the end of its run) and exits with 77,
# which CTest counts as skipped.
# Usage: needs.sh TEST SKIPPED_LIST NEED... -- COMMAND [ARGUMENT...]
# Each NEED is PROGRAM:PACKAGE, a program looked up in PATH, /FILE:PACKAGE,
# a file, or !WHAT:PACKAGE, something the configure step did not find;
# PACKAGE is the Debian package that has it (tests/CMakeLists.txt finds it in
# scripts/needs.txt).
set -u
test_name=$1
skipped_list=$2
shift 2
missing=""
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    need=${1%:*}
    package=${1##*:}
    case $need in
        /*) [ -e "$need" ] ;;
        !*) need="${need#!}, not found when the build was configured" && false ;;
        *) command -v "$need" >/dev/null 2>&1 ;;
    esac || missing="$missing, $need (Debian package $package)"
    shift
done
shift
if [ -n "$missing" ]; then
    line="$test_name skipped: needs ${missing#, }"
    echo "$line"
    echo "$line" >>"$skipped_list"
    exit 77
fi
exec "$@"
