#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Listens to the program's page with Orca, in Firefox ESR and in Chromium,
# on a virtual X server with openbox, keyboard only, and compares what it
# speaks in both relation windows with what is expected
# (tests/speech/check_web_speech.py). Builds the page first (scripts/web.sh).
# One Orca runs at a time on a machine: this check waits for another to end.
#   scripts/check_web_speech.sh [--browser firefox|chromium]...
set -eu
cd "$(dirname "$0")/.."
. scripts/lib/common.sh
scripts/steps/setup.sh speech web-speech
scripts/web.sh
step "the browsers' speech check (see above)"
/usr/bin/python3 tests/speech/check_web_speech.py build/web/slopometer.html "$@"
