#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Installs the program into a scratch prefix (or takes it as installed),
# starts it from there on a virtual X server of the check's own
# (scripts/lib/x_server.sh), and checks what the desktop sees of its window:
#  - its class is the one the installed desktop entry names as
#    StartupWMClass: that is how a dock or a task bar ties the running
#    window to its launcher;
#  - its icon (_NET_WM_ICON) holds the 32 x 32 design and larger
#    renderings, at least one of 48 x 48 or more, for large task switchers;
#  - the exit statuses the installed manual page gives are the program's:
#    0 once its last window is closed (here through a window manager,
#    openbox, as from the title bar), 1 when it cannot start.
# Usage: check_window_class.sh BUILD_DIR
#        check_window_class.sh --installed PREFIX   (the program as installed there)
set -eu
. "$(dirname "$0")/../../scripts/lib/common.sh"
. "$(dirname "$0")/../../scripts/lib/x_server.sh"

work=$(mktemp -d)
at_exit 'rm -rf "$work"'
if [ "$1" = --installed ]; then
    PREFIX=$2
else
    step "installing into a scratch prefix"
    PREFIX=$work/prefix
    cmake --install "$1" --prefix "$PREFIX" >/dev/null
fi

# A loaded build machine (load 10 on 2 cores, builds side by side) can take
# many seconds to start an X client or to let openbox see a window; a minute
# for each is ample there, and a check that hangs still ends.
bound=60

# wait_for DESCRIPTION COMMAND...: runs COMMAND every tenth of a second
# until it succeeds, keeping its output in $seen; fails the check with what
# it last printed, and what became of the check's X server, when the bound
# runs out.
wait_for() {
    description=$1
    shift
    deadline=$(($(date +%s) + bound))
    while :; do
        if seen=$("$@" 2>&1); then return 0; fi
        if [ "$(date +%s)" -ge "$deadline" ]; then
            echo "FAIL: $description: not within $bound s; \`$*\` said last: ${seen:-nothing}"
            echo "($(x_server_state))"
            exit 1
        fi
        sleep 0.1
    done
}

step "starting an X server of the check's own"
start_x_server "$work" -screen 0 1024x768x24
at_exit 'stop_x_server'
echo "$(x_server_state)"

entry=$PREFIX/share/applications/org.slopometer.Slopometer.desktop
expected=$(sed -n 's/^StartupWMClass=//p' "$entry")
program=$(sed -n 's/^Exec=//p' "$entry")
[ -n "$expected" ] || { echo "FAIL: $entry names no StartupWMClass"; exit 1; }

step "starting openbox and the program"
wm_log=$work/openbox.log
openbox >"$wm_log" 2>&1 &
wm=$!
at_exit 'kill $wm 2>/dev/null || true'
if ! (wait_for "openbox managing the display" wmctrl -m); then
    kill -0 $wm 2>/dev/null || echo "openbox has ended; it said: $(cat "$wm_log")"
    exit 1
fi
QT_QPA_PLATFORM=xcb "$PREFIX/bin/$program" &
pid=$!
at_exit 'kill $pid 2>/dev/null || true'
step "the window's class and icon"

selection_window() {
    xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Selection Screen".*/\1/p' | head -n 1 | grep .
}
wait_for "a window titled Selection Screen" selection_window
window=$seen

# WM_CLASS(STRING) = "instance", "class"
class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
echo "desktop entry StartupWMClass: $expected; window class: $class"
[ "$class" = "$expected" ] || { echo "FAIL: the window's class does not match its desktop entry"; exit 1; }

sizes=$(xprop -id "$window" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)).*/\1x\2/p' | sort -n | tr '\n' ' ')
echo "window icon sizes: $sizes"
echo " $sizes" | grep -q ' 32x32 ' || { echo "FAIL: the window icon lacks its 32 x 32 design"; exit 1; }
largest=$(echo "$sizes" | tr ' ' '\n' | sed -n 's/x.*//p' | sort -n | tail -n 1)
[ "${largest:-0}" -ge 48 ] || { echo "FAIL: no window icon of 48 x 48 or more"; exit 1; }

# The statuses the manual page names, each at the start of a line of its
# EXIT STATUS section, against what the program does.
step "the exit statuses"
documented=$(zcat "$PREFIX/share/man/man1/$program.1.gz" | sed -n '/^\.SH EXIT STATUS/,/^\.SH/p' \
    | grep -o '^[0-9][0-9]*' | sort -n | tr '\n' ' ')
managed() { wmctrl -l | grep "Selection Screen"; }
wait_for "openbox listing the Selection Screen window" managed
kill -0 $wm 2>/dev/null || { echo "FAIL: openbox ended before the window was closed ($(x_server_state))"; exit 1; }
wmctrl -c "Selection Screen" || { echo "FAIL: wmctrl could not ask the window to close"; exit 1; }
ended() { ! kill -0 $pid 2>/dev/null; }
wait_for "the program ending once its window is closed" ended
closed=0; wait $pid || closed=$?
no_display=$("$(dirname "$0")/free_display.sh")
failed=0; QT_QPA_PLATFORM=xcb DISPLAY=$no_display timeout $bound "$PREFIX/bin/$program" 2>/dev/null || failed=$?
observed=$(printf '%s\n' "$closed" "$failed" | sort -n -u | tr '\n' ' ')
echo "exit statuses in the manual page: $documented; the program's: $observed(closed $closed, no display $failed)"
[ "$documented" = "$observed" ] && [ "$closed" -eq 0 ] && [ "$failed" -eq 1 ] \
    || { echo "FAIL: the manual page's exit statuses are not the program's"; exit 1; }
echo "PASS"
