#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Checks the source release as a distribution uses it: the tarball that
# scripts/release.sh makes holds one top folder and no build output, and,
# unpacked elsewhere (in a folder whose path has a space), it builds and
# passes every test as a Debian package build does
# (scripts/build_as_distribution.sh): no preset, no display, no network,
# umask 002, LC_ALL=C.
set -eu
cd "$(dirname "$0")/.."
. scripts/report_failure.sh
scripts/setup.sh
step "making the release tarball"
tarball=$(scripts/release.sh)
scratch=$(mktemp -d)
at_exit 'rm -rf "$scratch"'

step "checking the tarball's contents"
top=$(tar -tzf "$tarball" | cut -d/ -f1 | sort -u)
expected=$(basename "$tarball" .tar.gz)
[ "$top" = "$expected" ] || { echo "FAIL: top folders in $tarball: $top"; exit 1; }
if tar -tzf "$tarball" | grep -E "^$expected/build/"; then
    echo "FAIL: build output in $tarball"
    exit 1
fi
echo "PASS: $tarball holds $(tar -tzf "$tarball" | wc -l) entries under $expected/"

step "building and testing it as a distribution does"
mkdir "$scratch/with space"
tar -xzf "$tarball" -C "$scratch/with space"
cd "$scratch/with space/$expected"
# Offline: a network namespace of its own, with no interface up.
if [ "$(id -u)" -eq 0 ]; then offline="unshare --net"; else offline="unshare --map-root-user --net"; fi
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C $offline sh -c 'umask 002 && exec scripts/build_as_distribution.sh --every-tool'
