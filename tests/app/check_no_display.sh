#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Starts the program where Qt cannot start and checks that it says why in
# one line on standard error and exits with status 1: no abort, no core
# dump, no advice to reinstall.
# Usage: check_no_display.sh PROGRAM QTPATHS WAYLAND_STAND_IN
# QTPATHS is the qtpaths of the Qt the program was built with, which says
# where that Qt keeps its plugins; WAYLAND_STAND_IN is a plugin file that
# Qt takes for its Wayland platform plugin.
set -u
program=$1
qtpaths=$2
wayland_stand_in=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

check() { # description, the line expected (a grep pattern), then the environment to start the program in
    description=$1
    expected=$2
    shift 2
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_QPA_PLATFORM_PLUGIN_PATH "$@" "$program" \
        >"$scratch/out" 2>"$scratch/err"
    status=$?
    lines=$(wc -l <"$scratch/err")
    if [ "$status" -eq 1 ] && [ "$lines" -eq 1 ] && [ ! -s "$scratch/out" ] && grep -q "$expected" "$scratch/err"; then
        echo "PASS: $description: $(cat "$scratch/err")"
    else
        echo "FAIL: $description: status $status, $lines lines on standard error, expected /$expected/:"
        cat "$scratch/err"
        failed=1
    fi
}

no_display='^slopometer: could not open a display'
free=$("$(dirname "$0")/free_display.sh") || exit 1
check "DISPLAY unset" "$no_display"
check "no server at DISPLAY=$free" "$no_display" DISPLAY=$free
check "no server at DISPLAY=$free, xcb named" "$no_display with the \"xcb\" platform" DISPLAY=$free QT_QPA_PLATFORM=xcb
check "unknown QT_QPA_PLATFORM" '^slopometer: no Qt platform plugin for "no-such-platform" is installed' \
    QT_QPA_PLATFORM=no-such-platform

# Plugins that are there but cannot be loaded: the offscreen one, and the
# xcb one, Qt's default on Debian, each made to need a library that does not
# exist.
plugins=$("$qtpaths" --query QT_INSTALL_PLUGINS)/platforms
mkdir "$scratch/platforms"
for plugin in libqoffscreen.so libqxcb.so; do
    if [ ! -f "$plugins/$plugin" ]; then
        echo "FAIL: no $plugin in $plugins, where $qtpaths says Qt's plugins are"
        exit 1
    fi
    cp "$plugins/$plugin" "$scratch/platforms/"
    patchelf --add-needed libslopometer-missing.so.1 "$scratch/platforms/$plugin"
done
broken_plugins="QT_QPA_PLATFORM_PLUGIN_PATH=$scratch/platforms QT_PLUGIN_PATH=$scratch"
# shellcheck disable=SC2086 # two assignments
check "a platform plugin that cannot be loaded" \
    '^slopometer: the Qt platform plugin "offscreen" could not be loaded: .*libslopometer-missing\.so\.1' \
    QT_QPA_PLATFORM=offscreen $broken_plugins
# As a desktop starts the program: no platform named, a display to open.
# shellcheck disable=SC2086 # two assignments
check "no platform named, the default platform's plugin cannot be loaded" \
    '^slopometer: a Qt platform plugin could not be loaded: .*libqxcb\.so.*libslopometer-missing\.so\.1' \
    DISPLAY=$free $broken_plugins

# Under a Wayland session (XDG_SESSION_TYPE) Qt starts its Wayland platform
# when none is named; here its plugin is the stand-in, unloadable too. A
# session has its runtime folder (Qt 6.11 says so on standard error when
# XDG_RUNTIME_DIR is not set) and a writable cache (fontconfig says so when
# there is none, as for a build user without a home, where Qt's Wayland
# plugin is installed).
mkdir "$scratch/wayland" "$scratch/cache"
mkdir -m 700 "$scratch/runtime"
cp "$wayland_stand_in" "$scratch/wayland/libqwayland-generic.so"
patchelf --add-needed libslopometer-missing.so.1 "$scratch/wayland/libqwayland-generic.so"
check "a Wayland session, no platform named, the Wayland plugin cannot be loaded" \
    '^slopometer: a Qt platform plugin could not be loaded: .*libqwayland-generic\.so.*libslopometer-missing\.so\.1' \
    XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$scratch/runtime" XDG_CACHE_HOME="$scratch/cache" \
    WAYLAND_DISPLAY=slopometer-no-such-display \
    QT_QPA_PLATFORM_PLUGIN_PATH="$scratch/wayland"
exit $failed
