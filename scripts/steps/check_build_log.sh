#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# What Debian's tools leave unchecked in a package's build log (sbuild's
# NAME.build), read from the log:
#  - no compile line treats warnings as errors (-Werror): the next
#    compiler's new warning would stop a distribution's build. blhc looks for
#    the flags that must be there, not for one too many;
#  - each flag of CPPFLAGS (-Wdate-time -D_FORTIFY_SOURCE=2, as Debian sets
#    them) is on every compile line exactly once: debhelper puts CPPFLAGS
#    into CXXFLAGS for CMake, and the build reads CPPFLAGS too, so it must
#    not pass them again;
# and, with --tests-ran (a build with its tests):
#  - every test ran and passed, none skipped: their tools are the build
#    dependencies marked <!nocheck>, so a skip means that a test's check of
#    what it needs is wrong (dh_auto_test counts a skip as a pass);
#  - the test output holds none of the offscreen platform's notes on what it
#    cannot do, which the tests leave out of their logs;
# or, with --nocheck (a build with the nocheck profile):
#  - no test was built or run, and none of the test-only packages
#    (scripts/needs.txt's tests group) was installed: each is marked
#    <!nocheck> in debian/control.
#
#   scripts/steps/check_build_log.sh LOG --tests-ran | --nocheck
set -eu
cd "$(dirname "$0")/../.."
log=$1 mode=$2
cppflags="-Wdate-time -D_FORTIFY_SOURCE=2"
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# Compile lines, by c++ or g++, with the target's triplet before it where
# dpkg names the compiler so (x86_64-linux-gnu-g++ on unstable); CMake's
# probes for the compiler's own macros (-dM -E) make no object.
compiler='(/usr/bin/)?([a-z0-9_]+-linux-gnu-)?[cg]\+\+(-[0-9.]+)?'
# Ninja's verbose lines begin with its count ("[12/95] /usr/bin/c++ ...").
compile_lines=$(grep -E "(^|&& |^\[[0-9]+/[0-9]+\] )$compiler .* -c " "$log" | grep -v -e ' -dM -E ' || true)
[ -n "$compile_lines" ] || fail "no compile lines in $log (a build log of dh's verbose CMake build)"
if echo "$compile_lines" | awk '{ for (i = 1; i <= NF; i++) if ($i == "-Werror") found = 1 } END { exit !found }'; then
    fail "warnings are errors in a distribution's build (-Werror)"
fi
for flag in $cppflags; do
    echo "$compile_lines" | awk -v flag="$flag" '{ n = 0; for (i = 1; i <= NF; i++) if ($i == flag) n++; if (n != 1) bad = 1 } END { exit bad }' \
        || fail "$flag (from CPPFLAGS) is not passed exactly once on every compile line"
done

case $mode in
--tests-ran)
    grep -q '^100% tests passed, 0 tests failed' "$log" || fail "the tests did not all run and pass"
    if grep -E '^[^ ]+ skipped: needs ' "$log" | sort -u | sed 's/^/    /' | grep .; then
        fail "tests skipped above, though their tools are build dependencies"
    fi
    notes='This plugin does not support|Maximum amount of warnings exceeded'
    if grep -q -E "$notes" "$log"; then
        grep -o -E "($notes).*" "$log" | sort | uniq -c
        fail "the offscreen platform's notes are in the test output"
    fi
    ;;
--nocheck)
    grep -q -E 'tests passed|Test command:' "$log" && fail "tests ran in a nocheck build"
    echo "$compile_lines" | grep -q -E -- ' -c [^ ]*/tests/' && fail "tests were built in a nocheck build"
    installed=$(grep -m 1 '^Package versions: ' "$log" || true)
    [ -n "$installed" ] || fail "no list of the installed packages in $log"
    for package in $(scripts/lib/needs.sh packages tests); do
        case " ${installed#Package versions: } " in
            *" ${package}_"*) fail "$package, which only the tests need, was installed in a nocheck build: mark it <!nocheck> in debian/control" ;;
        esac
    done
    ;;
*) echo "usage: $0 LOG --tests-ran | --nocheck" >&2; exit 2 ;;
esac
[ $failed -eq 0 ] && echo "PASS: the build log $(basename "$log"): $(echo "$compile_lines" | wc -l) compile lines, no -Werror, each flag of CPPFLAGS once; $mode"
exit $failed
