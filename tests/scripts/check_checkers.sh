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

# Compile lines as CMake writes them in compile_commands.json.
compile_commands() { # file, then each line's flags
    file=$1
    shift
    {
        echo "["
        for flags in "$@"; do
            echo "{ \"directory\": \"/b\", \"command\": \"/usr/bin/c++ $flags -c /s/a.cpp\", \"file\": \"/s/a.cpp\" },"
        done
        echo "]"
    } >"$scratch/$file"
}
cppflags="-Wdate-time -D_FORTIFY_SOURCE=2"
compile_commands clean.json "-O2 -Wdate-time -D_FORTIFY_SOURCE=2 -Wall" "-g -Wdate-time -D_FORTIFY_SOURCE=2"
compile_commands werror.json "-O2 -Wdate-time -D_FORTIFY_SOURCE=2 -Wall" "-Wdate-time -D_FORTIFY_SOURCE=2 -Werror"
compile_commands twice.json "-O2 -Wdate-time -D_FORTIFY_SOURCE=2" "-Wdate-time -D_FORTIFY_SOURCE=2 -D_FORTIFY_SOURCE=2"
checker=$source_dir/scripts/steps/check_compile_lines.sh
expect 0 "compile lines without a fault" '^PASS: 2 compile lines' "$checker" "$scratch/clean.json" "$cppflags"
expect fail "compile lines with -Werror" '^FAIL: warnings are errors' "$checker" "$scratch/werror.json" "$cppflags"
expect fail "compile lines with a flag of CPPFLAGS twice" '^FAIL: -D_FORTIFY_SOURCE=2 \(from CPPFLAGS\) is not passed exactly once' \
    "$checker" "$scratch/twice.json" "$cppflags"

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

# The isolation probe, where a network is: a route beside the loopback
# interface, in a network namespace of its own (no packet is sent).
if command -v unshare >/dev/null && command -v ip >/dev/null \
    && unshare --map-root-user --net true 2>/dev/null; then
    expect fail "the isolation probe with a route" '^FAIL: the build would have a network: interfaces none besides lo, 1 IPv4 routes' \
        unshare --map-root-user --net sh -c 'ip link set lo up && ip route add 192.0.2.0/24 dev lo && exec "$1"' sh \
        "$source_dir/scripts/steps/check_isolation.sh"
else
    echo "not run (needs user and network namespaces): the isolation probe with a route"
fi

# The chroot cache's lock: with another check holding it, a check waits its
# bound and fails saying so, never preparing the cache beside the other.
# (Root only, as the check itself: it makes chroots.)
if [ "$(id -u)" -eq 0 ] && command -v flock >/dev/null; then
    mkdir "$scratch/chroots"
    exec 8>>"$scratch/chroots/.lock"
    flock 8
    expect fail "a chroot check while another holds the cache" '^FAIL: the chroot cache .* stayed locked by another check' \
        env SLOPOMETER_CHROOTS="$scratch/chroots" SLOPOMETER_CACHE_WAIT=2 \
        timeout 60 "$source_dir/scripts/check_distributions.sh" --debian 12 --build-only
    exec 8>&-
    if [ -e "$scratch/chroots/bookworm-buildd.partial" ] || [ -e "$scratch/chroots/bookworm-buildd" ]; then
        echo "FAIL: the chroot check prepared the cache while another held it"
        failed=1
    fi
else
    echo "not run (needs root, as the chroot check does): the chroot cache's lock"
fi
exit $failed
