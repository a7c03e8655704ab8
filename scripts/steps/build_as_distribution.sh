#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Builds and tests the unpacked source release it is run from as a Debian
# package build does with debhelper's CMake build system:
#  - Debian's build flags (dpkg-buildflags, every hardening feature on),
#    with CPPFLAGS also put into CXXFLAGS, as debhelper does for CMake;
#  - build type None, plain CMake commands, a build folder whose path has a
#    space, two jobs; `ctest --verbose`, so that every test's output lands in
#    the log, as in a build log;
# and checks what such a build must not do:
#  - treat warnings as errors, or pass a flag of CPPFLAGS twice
#    (scripts/steps/check_compile_lines.sh);
#  - fill the log with the offscreen platform's notes;
#  - in an in-source build, touch a maintainer's debian/changelog or
#    debian/copyright.
# Prints the tests CTest skipped and why, and holds them to what is
# installed (scripts/steps/check_skipped_tests.sh):
#
#   scripts/steps/build_as_distribution.sh WORK [--every-tool | --without "PACKAGE..."]
#
# It writes only in WORK (the build folder, an in-source copy, the logs).
# --every-tool: every test's tools are installed, so no test may skip;
# --without: those packages are not, so each test needing one must skip.
set -eu
work=$1
tools=${2:-}
absent=${3:-}
. scripts/lib/common.sh
source_dir=$PWD
build_dir="$work/build folder"
in_source="$work/in-source copy"
build_log="$work/build.log"
log="$work/ctest.log"

step "setting Debian's build flags"
if command -v dpkg-buildflags >/dev/null; then
    eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
    CXXFLAGS="$CXXFLAGS $CPPFLAGS"
    export CXXFLAGS
fi
cp -a "$source_dir" "$in_source"
at_exit 'rm -rf "$in_source"'

step "configuring and building (the log's end above)"
# shellcheck disable=SC2016 # expanded by the inner shell
run_logged "$build_log" 60 sh -c 'cmake -S . -B "$1" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
    && cmake --build "$1" --parallel 2' sh "$build_dir"
grep -i 'warning' "$build_log" || true
step "testing (the log's end above)"
if ! run_logged "$log" 150 ctest --test-dir "$build_dir" --verbose --parallel 2; then
    echo "The failed checks of Qt Test:"
    grep -A 3 'FAIL!' "$log" || true
    exit 1
fi
sed -n '/tests passed/,$p' "$log"
if [ -n "$tools" ]; then
    step "checking the skipped tests against what is installed"
    scripts/steps/check_skipped_tests.sh "$build_dir" "$tools" "$absent"
fi

failed=0
step "checking the compile lines"
scripts/steps/check_compile_lines.sh "$build_dir/compile_commands.json" "${CPPFLAGS:-}" || failed=1

step "checking the test log"
notes='This plugin does not support|Maximum amount of warnings exceeded'
if grep -q -E "$notes" "$log"; then
    grep -o -E "($notes).*" "$log" | sort | uniq -c
    echo "FAIL: the offscreen platform's notes are in the test log ($log)"
    failed=1
fi

step "an in-source configure beside a maintainer's debian/ folder"
mkdir "$in_source/debian"
echo "the maintainer's changelog" >"$in_source/debian/changelog"
echo "the maintainer's copyright" >"$in_source/debian/copyright"
(cd "$in_source" && cmake -S . -B . >/dev/null)
for file in changelog copyright; do
    if [ "$(cat "$in_source/debian/$file")" != "the maintainer's $file" ]; then
        echo "FAIL: an in-source build overwrote debian/$file"
        failed=1
    fi
done

step "the checks above"
[ $failed -eq 0 ] && echo "PASS: built and tested as a distribution does"
exit $failed
