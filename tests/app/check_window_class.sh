#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Installs the program into a scratch prefix, starts it from there on a
# virtual X server, and checks what the desktop sees of its window:
#  - its class is the one the installed desktop entry names as
#    StartupWMClass: that is how a dock or a task bar ties the running
#    window to its launcher;
#  - its icon (_NET_WM_ICON) holds the 32 x 32 design and larger
#    renderings, at least one of 48 x 48 or more, for large task switchers.
# Usage: check_window_class.sh BUILD_DIR
set -eu
build_dir=$1

if [ -z "${CHECK_ON_DISPLAY:-}" ]; then
    prefix=$(mktemp -d)
    trap 'rm -rf "$prefix"' EXIT
    cmake --install "$build_dir" --prefix "$prefix" >/dev/null
    CHECK_ON_DISPLAY=1 PREFIX=$prefix xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build_dir"
    exit
fi

entry=$PREFIX/share/applications/org.slopometer.Slopometer.desktop
expected=$(sed -n 's/^StartupWMClass=//p' "$entry")
program=$(sed -n 's/^Exec=//p' "$entry")
[ -n "$expected" ] || { echo "FAIL: $entry names no StartupWMClass"; exit 1; }

QT_QPA_PLATFORM=xcb "$PREFIX/bin/$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

window=""
for _ in $(seq 100); do
    window=$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Selection Screen".*/\1/p' | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: no window titled Selection Screen appeared"; exit 1; }

# WM_CLASS(STRING) = "instance", "class"
class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
echo "desktop entry StartupWMClass: $expected; window class: $class"
[ "$class" = "$expected" ] || { echo "FAIL: the window's class does not match its desktop entry"; exit 1; }

sizes=$(xprop -id "$window" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)).*/\1x\2/p' | sort -n | tr '\n' ' ')
echo "window icon sizes: $sizes"
echo " $sizes" | grep -q ' 32x32 ' || { echo "FAIL: the window icon lacks its 32 x 32 design"; exit 1; }
largest=$(echo "$sizes" | tr ' ' '\n' | sed -n 's/x.*//p' | sort -n | tail -n 1)
[ "${largest:-0}" -ge 48 ] || { echo "FAIL: no window icon of 48 x 48 or more"; exit 1; }
echo "PASS"
