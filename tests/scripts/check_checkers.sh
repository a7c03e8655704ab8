#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# The release checks' own checkers, each given a small fixture with the
# fault it is there to find: each must fail, and say why. A checker that
# passes here would let that fault through a distribution's build.
# Usage: check_checkers.sh SOURCE_DIR
set -u
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

# expect STATUS DESCRIPTION PATTERN COMMAND...: COMMAND must exit with
# STATUS (fail: any but 0) and print a line matching PATTERN.
expect() {
    expected_status=$1 description=$2 pattern=$3
    shift 3
    "$@" >"$scratch/out" 2>&1
    status=$?
    case $expected_status in
        fail) [ $status -ne 0 ] ;;
        *) [ $status -eq "$expected_status" ] ;;
    esac && grep -q -E "$pattern" "$scratch/out"
    if [ $? -eq 0 ]; then
        echo "PASS: $description: $(grep -E "$pattern" "$scratch/out" | head -n 1)"
    else
        echo "FAIL: $description: exit status $status, expected $expected_status and /$pattern/; it printed:"
        sed 's/^/    /' "$scratch/out"
        failed=1
    fi
}

# Build logs as sbuild writes them for dh's verbose CMake build with Ninja:
# the installed packages, compile lines, the tests' end. Debian 12's and 13's
# compiler is c++, and CMake 3 probes the compiler's macros with -c; on
# unstable dpkg names the compiler by its triplet, and CMake 4 probes
# without -c (build_log_unstable). Each form is the release check's on
# one distribution, and only the release check builds there.
cxx=/usr/bin/c++
probe="-dM -E -c /usr/share/cmake-3.31/Modules/CMakeCXXCompilerABI.cpp"
build_log() { # file, the flags of its two compile lines, then the rest of the log
    file=$1 first=$2 second=$3
    shift 3
    {
        echo "Package versions: cmake_3.25.1-1 qt6-base-dev_6.4.2-1 ${installed:-}"
        echo "[1/3] $cxx -DQT_CORE_LIB $first -o a.o -c /s/a.cpp"
        echo "[2/3] $cxx $second -o b.o -c /s/${second_source:-b.cpp}"
        echo "$cxx -std=c++20 $probe -I/usr/include"
        for line in "$@"; do echo "$line"; done
    } >"$scratch/$file"
}
build_log_unstable() {
    cxx=/usr/bin/x86_64-linux-gnu-g++ probe="-dM -E /usr/share/cmake-4.1/Modules/CMakeCXXCompilerABI.cpp" build_log "$@"
}
hardened="-O2 -Wdate-time -D_FORTIFY_SOURCE=2 -Wall"
passed="100% tests passed, 0 tests failed out of 23"
build_log clean.build "$hardened" "$hardened" "$passed"
build_log werror.build "$hardened" "$hardened -Werror" "$passed"
build_log twice.build "$hardened" "$hardened -D_FORTIFY_SOURCE=2" "$passed"
build_log skipped.build "$hardened" "$hardened" "window_class skipped: needs Xvfb (Debian package xvfb)" "$passed"
build_log notes.build "$hardened" "$hardened" "QWARN  : This plugin does not support raise()" "$passed"
installed="libgtest-dev_1.12.1-0.2" build_log nocheck-with-gtest.build "$hardened" "$hardened"
build_log nocheck.build "$hardened" "$hardened"
second_source=tests/geometry/tst_slope.cpp build_log nocheck-with-tests.build "$hardened" "$hardened"
build_log_unstable unstable.build "$hardened" "$hardened" "$passed"
build_log_unstable unstable-werror.build "$hardened" "$hardened -Werror" "$passed"
checker=$source_dir/scripts/steps/check_build_log.sh
expect 0 "a build log without a fault" '^PASS: the build log clean.build: 2 compile lines' "$checker" "$scratch/clean.build" --tests-ran
expect fail "a build log with -Werror" '^FAIL: warnings are errors' "$checker" "$scratch/werror.build" --tests-ran
expect 0 "unstable's build log, its compiler named by its triplet" '^PASS: the build log unstable.build: 2 compile lines' \
    "$checker" "$scratch/unstable.build" --tests-ran
expect fail "unstable's build log with -Werror" '^FAIL: warnings are errors' "$checker" "$scratch/unstable-werror.build" \
    --tests-ran
expect fail "a build log with a flag of CPPFLAGS twice" '^FAIL: -D_FORTIFY_SOURCE=2 \(from CPPFLAGS\) is not passed exactly once' \
    "$checker" "$scratch/twice.build" --tests-ran
expect fail "a build log with a skipped test" '^FAIL: tests skipped above' "$checker" "$scratch/skipped.build" --tests-ran
expect fail "a build log with the offscreen platform's notes" "^FAIL: the offscreen platform's notes" \
    "$checker" "$scratch/notes.build" --tests-ran
expect 0 "a nocheck build log without a fault" '^PASS: the build log nocheck.build' "$checker" "$scratch/nocheck.build" --nocheck
expect fail "a nocheck build that installed a test-only package" '^FAIL: libgtest-dev, which only the tests need, was installed' \
    "$checker" "$scratch/nocheck-with-gtest.build" --nocheck
expect fail "a nocheck build that built a test" '^FAIL: tests were built in a nocheck build' \
    "$checker" "$scratch/nocheck-with-tests.build" --nocheck

# blhc with the release check's one ignore rule: a log whose only fault is a
# compile line without _FORTIFY_SOURCE must fail, and the log beside it, the
# same but for that flag and with CMake's macro probe that the rule is for,
# must pass; in Debian 13's form and in unstable's. (The release group has
# blhc: the release check runs this test.)
if command -v blhc >/dev/null; then
    hardening="-g -O2 -fstack-protector-strong -fstack-clash-protection -Wformat -Werror=format-security -fcf-protection"
    blhc_log() { # file, the compile line's preprocessor flags
        {
            echo "dpkg-buildpackage: info: host architecture amd64"
            echo "$cxx -std=c++20 $probe -I/usr/include"
            echo "$cxx -DQT_CORE_LIB $hardening -Wdate-time $2 -std=c++20 -o a.cpp.o -c /build/a.cpp"
            echo "$cxx $hardening -Wdate-time -D_FORTIFY_SOURCE=2 -Wl,-z,relro -Wl,-z,now a.cpp.o -o a"
        } >"$scratch/$1"
    }
    blhc_log_unstable() {
        cxx=/usr/bin/x86_64-linux-gnu-g++ probe="-dM -E /usr/share/cmake-4.1/Modules/CMakeCXXCompilerABI.cpp" \
            blhc_log "$@"
    }
    blhc_log hardened.build "-D_FORTIFY_SOURCE=2"
    blhc_log unfortified.build ""
    blhc_log_unstable hardened-unstable.build "-D_FORTIFY_SOURCE=2"
    blhc_log_unstable unfortified-unstable.build ""
    checker=$source_dir/scripts/steps/blhc.sh
    expect 0 "blhc on a hardened build log with CMake's macro probe" '^PASS: blhc: every compile and link line' \
        "$checker" "$scratch/hardened.build"
    expect fail "blhc on a build log with a compile line without -D_FORTIFY_SOURCE=2" \
        '^CPPFLAGS missing \(-D_FORTIFY_SOURCE=2\): .* -c /build/a\.cpp$' "$checker" "$scratch/unfortified.build"
    expect 0 "blhc on unstable's hardened build log with CMake 4's macro probe" \
        '^PASS: blhc: every compile and link line' "$checker" "$scratch/hardened-unstable.build"
    expect fail "blhc on unstable's build log with a compile line without -D_FORTIFY_SOURCE=2" \
        '^CPPFLAGS missing \(-D_FORTIFY_SOURCE=2\): .*x86_64-linux-gnu-g\+\+ .* -c /build/a\.cpp$' "$checker" \
        "$scratch/unfortified-unstable.build"
else
    echo "not run (needs blhc, as the release check does): blhc's ignore rule"
fi

# The set-up installs from scripts/needs.txt, Debian's tools from debian/:
# on a small tree, a package that only one of them names must fail the check.
dependencies_tree() { # folder
    mkdir -p "$1/scripts/lib" "$1/debian/tests"
    cp "$source_dir/scripts/lib/needs.sh" "$1/scripts/lib/"
    printf '%s\n' "cmake build" "g++ build" "xvfb tests" "orca speech" "mutter wayland" "zenity appearance" \
        "emscripten page" "chromium web-page" >"$1/scripts/needs.txt"
    printf '%s\n' "Source: slopometer" "Build-Depends: debhelper-compat (= 13)," " cmake," " xvfb <!nocheck>" \
        "Build-Depends-Indep: emscripten" "" "Package: slopometer" >"$1/debian/control"
    for desktop in x11 wayland xwayland; do
        depends="slopometer, orca"
        [ $desktop = x11 ] || depends="$depends, mutter"
        printf '%s\n' "Test-Command: check_speech.py --desktop $desktop" "Features: test-name=speech-$desktop" \
            "Depends: $depends" ""
    done >"$1/debian/tests/control"
    printf '%s\n' "Tests: appearance" "Depends: slopometer, zenity" "" >>"$1/debian/tests/control"
    printf '%s\n' "Test-Command: check_web_page.py" "Features: test-name=web-page" \
        "Depends: slopometer-web, chromium" >>"$1/debian/tests/control"
}
checker=$source_dir/scripts/steps/check_debian_dependencies.sh
dependencies_tree "$scratch/agreeing"
expect 0 "debian/ and scripts/needs.txt naming the same packages" '^PASS: Build-Depends <!nocheck>: xvfb$' \
    "$checker" "$scratch/agreeing"
dependencies_tree "$scratch/more-in-debian"
sed -i 's/ xvfb <!nocheck>/ xvfb <!nocheck>,\n xauth <!nocheck>/' "$scratch/more-in-debian/debian/control"
expect fail "debian/control naming a test package scripts/needs.txt does not" \
    '^FAIL: Build-Depends <!nocheck>: debian/ names "xauth xvfb", scripts/needs.txt "xvfb"$' \
    "$checker" "$scratch/more-in-debian"
dependencies_tree "$scratch/more-in-needs"
echo "xdotool speech" >>"$scratch/more-in-needs/scripts/needs.txt"
expect fail "scripts/needs.txt naming a speech package the autopkgtest does not depend on" \
    "^FAIL: the speech-x11 autopkgtest's Depends: debian/ names \"orca slopometer\", scripts/needs.txt \"orca slopometer xdotool\"$" \
    "$checker" "$scratch/more-in-needs"
dependencies_tree "$scratch/page-in-needs"
echo "binaryen page" >>"$scratch/page-in-needs/scripts/needs.txt"
expect fail "scripts/needs.txt naming a package the page is built with that Build-Depends-Indep does not" \
    '^FAIL: Build-Depends-Indep: debian/ names "emscripten", scripts/needs.txt "binaryen emscripten"$' \
    "$checker" "$scratch/page-in-needs"

# A test whose tool is missing is skipped (CTest's skip status, 77), saying
# what it lacks, and never reported as passed; with its tool, it runs.
mkdir "$scratch/empty-path"
needs=$source_dir/tests/needs.sh
expect 77 "a test whose tool is not in PATH" \
    '^window_class skipped: needs Xvfb \(Debian package xvfb\)$' \
    env PATH="$scratch/empty-path" /bin/sh "$needs" window_class "$scratch/skipped.txt" Xvfb:xvfb -- /bin/true
grep -q -x 'window_class skipped: needs Xvfb (Debian package xvfb)' "$scratch/skipped.txt" 2>/dev/null ||
    { echo "FAIL: the skipped test is not in the build's list of skipped tests"; failed=1; }
expect 5 "a test whose tool is in PATH" '^ran$' \
    /bin/sh "$needs" a_test "$scratch/skipped.txt" sh:dash -- sh -c 'echo ran; exit 5'

# A script that fails after registering a clean-up that succeeds: its
# status and its last line must still say that it failed, and where.
cat >"$scratch/failing_script.sh" <<SCRIPT
set -eu
. "$source_dir/scripts/lib/common.sh"
at_exit 'echo cleaned up'
step "the step that fails"
sh -c 'exit 3'
echo "not reached"
SCRIPT
expect 3 "a failing script under scripts/lib/common.sh" \
    '^FAIL: failing_script\.sh: the step that fails \(exit status 3\)$' sh "$scratch/failing_script.sh"
cat >"$scratch/passing_script.sh" <<SCRIPT
set -eu
. "$source_dir/scripts/lib/common.sh"
at_exit 'false'
step "a step that passes"
echo "done"
SCRIPT
expect 0 "a passing script under scripts/lib/common.sh, its clean-up failing" '^done$' sh "$scratch/passing_script.sh"
if grep -q FAIL "$scratch/out"; then
    echo "FAIL: a passing script was reported as failed"
    failed=1
fi

# run_logged: a command that fails fails the step built on it, its log's end shown.
cat >"$scratch/run_logged.sh" <<SCRIPT
set -eu
. "$source_dir/scripts/lib/common.sh"
step "a logged command that fails"
run_logged "$scratch/logged.log" 5 sh -c 'echo the reason it failed; exit 4'
echo "not reached"
SCRIPT
expect 4 "run_logged with a failing command" '^the reason it failed$' sh "$scratch/run_logged.sh"
if grep -q "not reached" "$scratch/out"; then
    echo "FAIL: the script went on after run_logged's command failed"
    failed=1
fi

# The skipped-test audit: with every tool installed, a skipped test fails the run.
mkdir -p "$scratch/build/Testing"
echo "window_class xvfb-run:xvfb" >"$scratch/build/Testing/test-needs.txt"
echo "window_class skipped: needs xvfb-run (Debian package xvfb)" >"$scratch/build/Testing/skipped-tests.txt"
skipped=$source_dir/scripts/steps/check_skipped_tests.sh
expect fail "a skipped test with every tool installed" '^FAIL: with every test.s tools installed, window_class skipped' \
    "$skipped" "$scratch/build" --every-tool
: >"$scratch/build/Testing/skipped-tests.txt"
expect fail "a test that ran without its package" '^FAIL: window_class needs xvfb, which is not installed, yet it was not skipped' \
    "$skipped" "$scratch/build" --without "xvfb"
expect 0 "no test skipped with every tool installed" '^PASS: no test skipped' "$skipped" "$scratch/build" --every-tool

# Lint's rule against one distribution's paths, on a tree that names one
# (written here in pieces, so that this file names none).
if command -v git >/dev/null; then
    mkdir -p "$scratch/tree/tests"
    echo "plugins=/usr/lib/$(echo x86_64)-linux-gnu/qt6" >"$scratch/tree/tests/a_test.sh"
    git -C "$scratch/tree" init -q && git -C "$scratch/tree" add tests/a_test.sh
    expect fail "a test that names one distribution's path" "^FAIL: a path of one distribution's layout" \
        "$source_dir/scripts/steps/check_distribution_paths.sh" "$scratch/tree"
else
    echo "not run (needs git, as lint does): the rule against one distribution's paths"
fi

# Lint's rule that the windows speak no toolkit's language, on a window that
# does, each way a window could: a Qt header, a binding's header, a Qt type
# in a member, and a Qt macro.
if command -v git >/dev/null; then
    for fault in "include <QLineEdit>" 'include "ui/toolkit/qt/form_window.h"' "QLineEdit *const Text1;" "Q_OBJECT"; do
        rm -rf "$scratch/windows_tree"
        mkdir -p "$scratch/windows_tree/ui/windows"
        printf '#pragma once\n#%s\n' "$fault" | sed 's/^#\([QA-Z]\)/\1/' >"$scratch/windows_tree/ui/windows/a_window.h"
        git -C "$scratch/windows_tree" init -q
        expect fail "a window with $fault" "^FAIL: a window (includes a toolkit's header|names a Qt type)" \
            "$source_dir/scripts/steps/check_windows_toolkit_free.sh" "$scratch/windows_tree"
    done
    printf '#pragma once\n#include "ui/toolkit/window.h"\nclass A : public toolkit::Window {};\n' \
        >"$scratch/windows_tree/ui/windows/a_window.h"
    expect 0 "a window on the toolkit's own interface" "^PASS: the windows speak" \
        "$source_dir/scripts/steps/check_windows_toolkit_free.sh" "$scratch/windows_tree"
else
    echo "not run (needs git, as lint does): the rule that the windows speak no toolkit's language"
fi

# The tarball cache's lock: with another check holding it, a check waits its
# bound and fails saying so, never making a tarball beside the other.
# (Root only, as the check itself: it makes the build user.)
if [ "$(id -u)" -eq 0 ] && command -v flock >/dev/null; then
    mkdir "$scratch/tarballs"
    exec 8>>"$scratch/tarballs/.lock"
    flock 8
    expect fail "a check while another holds the tarball cache" '^FAIL: the tarball cache .* stayed locked by another check' \
        env SLOPOMETER_TARBALLS="$scratch/tarballs" SLOPOMETER_CACHE_WAIT=2 timeout 60 sh -c \
        'cd "$1" && . scripts/lib/common.sh && . scripts/lib/debian_tools.sh && debian_tarball bookworm' sh "$source_dir"
    exec 8>&-
    for made in "$scratch/tarballs"/bookworm*; do
        [ ! -e "$made" ] || { echo "FAIL: the check made a tarball while another held the cache"; failed=1; }
    done
else
    echo "not run (needs root, as the release check does): the tarball cache's lock"
fi
exit $failed
