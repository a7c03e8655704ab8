#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Builds the page (scripts/web.sh) and prints its figures, in headless
# Chromium, from the single file on disk:
#  - the single file's size, as it is and gzipped (gzip -9);
#  - navigation to the first window painted, against a minimal page that
#    paints one window of the selection window's size (bench/web/), the
#    median of PAINT_RUNS alternating runs (default 30);
#  - Calculate, from the button's click to its message box open, the median
#    of CALCULATE_RUNS (default 300).
# Figures only: nothing here passes or fails on a time.
#   scripts/bench_web.sh [PAINT_RUNS [CALCULATE_RUNS]]
set -eu
cd "$(dirname "$0")/.."
. scripts/lib/common.sh

scripts/web.sh
step "installing the tests' npm packages (puppeteer-core)"
(cd tests/web && run_logged ../../build/web-npm.log 20 npm ci --no-audit --no-fund)
step "timing the page in Chromium"
node bench/web/first_paint_and_calculate.mjs "${1:-30}" "${2:-300}"
