#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# After a CTest run, holds its skipped tests to what was installed:
#
#   scripts/steps/check_skipped_tests.sh BUILD_DIR --every-tool
#   scripts/steps/check_skipped_tests.sh BUILD_DIR --without "PACKAGE..."
#
# --every-tool: every test's tools are installed (the test command installs
# them), so a skipped test is a failure: its check of what it needs is wrong.
# --without: those packages are not installed, so every test that needs one
# of them must have been skipped, never run and passed.
# Reads the tests' needs (Testing/test-needs.txt, written when the build is
# configured) and the tests CTest skipped (Testing/skipped-tests.txt).
set -eu
build_dir=$1
mode=$2
needs_list=$build_dir/Testing/test-needs.txt
skipped_list=$build_dir/Testing/skipped-tests.txt
[ -f "$needs_list" ] && [ -f "$skipped_list" ] \
    || { echo "FAIL: no list of the tests' needs or of skipped tests in $build_dir/Testing"; exit 1; }

failed=0
case $mode in
    --every-tool)
        while read -r line; do
            echo "FAIL: with every test's tools installed, $line"
            failed=1
        done <"$skipped_list"
        [ $failed -eq 1 ] || echo "PASS: no test skipped in $build_dir"
        ;;
    --without)
        absent=" $3 "
        while read -r test_name needs; do
            [ -n "$test_name" ] || continue
            lacks=""
            for need in $needs; do
                case $absent in *" ${need##*:} "*) lacks="$lacks ${need##*:}" ;; esac
            done
            [ -n "$lacks" ] || continue
            if grep -q "^$test_name skipped: " "$skipped_list"; then
                echo "skipped as it should be: $test_name (without$lacks)"
            else
                echo "FAIL: $test_name needs$lacks, which is not installed, yet it was not skipped"
                failed=1
            fi
        done <"$needs_list"
        ;;
    *) echo "usage: $0 BUILD_DIR --every-tool | --without \"PACKAGE...\"" >&2; exit 2 ;;
esac
exit $failed
