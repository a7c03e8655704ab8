#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Listens to the program with Orca, the screen reader Debian ships, on a
# virtual X server with openbox, keyboard only, and compares what it speaks
# in both relation windows, and what a braille display of 40 and then 20
# cells shows (BRLTTY's virtual one), with what is expected (tests/speech).
# One Orca runs at a time on a machine: this check waits for another to end.
#   scripts/check_speech.sh [PROGRAM]     (default: build/default/app/slopometer)
set -eu
cd "$(dirname "$0")/.."
. scripts/lib/common.sh
scripts/steps/setup.sh speech
step "the speech check (see above)"
/usr/bin/python3 tests/speech/check_speech.py "${1:-build/default/app/slopometer}"
