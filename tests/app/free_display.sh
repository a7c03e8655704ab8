#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Prints the name of a local X display that no server answers at: one with
# neither a socket (a file, or an abstract one, as /proc/net/unix lists it)
# nor a lock file, so that a program started with it cannot open it even
# on a machine that runs X servers of its own.
set -u
for number in $(seq 93 999); do
    if [ ! -e "/tmp/.X11-unix/X$number" ] && [ ! -e "/tmp/.X$number-lock" ] \
        && ! grep -q "/tmp/\.X11-unix/X$number\$" /proc/net/unix 2>/dev/null; then
        echo ":$number"
        exit 0
    fi
done
echo "free_display.sh: every display from :93 to :999 is in use" >&2
exit 1
