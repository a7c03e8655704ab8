#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# The program as a low-vision student meets it on GNOME (tests/desktop/
# check_appearance.py): GNOME's Wayland session, headless, native on Wayland
# and through Xwayland, at text size 1, 1.25 and 2 (set at start and while
# the program runs) on screens of 1280x1024, 1366x768 and 1024x768, with
# high contrast and the dark style on and off, measured from screenshots,
# the X server's window frames and what assistive technology is told,
# beside a GTK program, with the session's own fonts.
#   scripts/check_appearance.sh [PROGRAM]     (default: build/default/app/slopometer)
set -eu
cd "$(dirname "$0")/.."
. scripts/lib/common.sh
scripts/steps/setup.sh appearance
step "the low-vision check (see above)"
/usr/bin/python3 tests/desktop/check_appearance.py "${1:-build/default/app/slopometer}"
