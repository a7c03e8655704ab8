#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Checks the source release as a distribution uses it: the tarball that
# scripts/release.sh makes holds one top folder and no build output, and,
# unpacked elsewhere, it configures, builds and passes every test with
# plain CMake commands (no preset), no display and no network.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
tarball=$(scripts/release.sh)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

top=$(tar -tzf "$tarball" | cut -d/ -f1 | sort -u)
expected=$(basename "$tarball" .tar.gz)
[ "$top" = "$expected" ] || { echo "FAIL: top folders in $tarball: $top"; exit 1; }
if tar -tzf "$tarball" | grep -E "^$expected/build/"; then
    echo "FAIL: build output in $tarball"
    exit 1
fi
echo "PASS: $tarball holds $(tar -tzf "$tarball" | wc -l) entries under $expected/"

tar -xzf "$tarball" -C "$scratch"
cd "$scratch/$expected"
# As a distribution's build runs: offline (a network namespace of its own,
# with no interface up), headless, plain commands.
if [ "$(id -u)" -eq 0 ]; then offline="unshare --net"; else offline="unshare --map-root-user --net"; fi
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $offline sh -ec '
    cmake -S . -B b -G Ninja >/dev/null
    cmake --build b
    ctest --test-dir b --output-on-failure'
