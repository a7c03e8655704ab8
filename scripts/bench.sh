#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Builds the benchmarks (optimised) and prints their figures:
#  - the number core against std::from_chars and std::to_chars;
#  - start-up to the first paint, and memory, against a minimal Qt Widgets
#    program, timed over RUNS alternating runs (default 30) on a virtual X
#    server, then counted in instructions under callgrind;
#  - Calculate from the click to the box, in the real windows (offscreen);
#  - a text box's accessibility queries on values up to 100,000 characters;
#  - resident memory over 1,500 Calculates after 100 to warm up, on a
#    virtual X server, where message boxes are drawn with their button icons.
set -eu
cd "$(dirname "$0")/.."
. scripts/lib/common.sh
. scripts/lib/x_server.sh
runs=${1:-30}
scripts/steps/setup.sh bench
cmake --preset bench >/dev/null
cmake --build --preset bench

echo "=== number core"
build/bench/bench/number_bench --benchmark_min_time=0.5
work=$(mktemp -d)
at_exit 'rm -rf "$work"'
start_x_server "$work" -screen 0 1280x800x24
at_exit 'stop_x_server'

echo "=== start-up"
build/bench/bench/startup_bench build/bench/app/slopometer \
    build/bench/bench/minimal_window "$PWD/build/bench/bench/libfirst_paint_probe.so" "$runs"
echo "=== calculate"
QT_QPA_PLATFORM=offscreen build/bench/bench/calculate_bench 2>/dev/null
echo "=== a text box's accessibility queries on long values"
QT_QPA_PLATFORM=offscreen build/bench/bench/text_box_accessible_bench 2>/dev/null
echo "=== memory"
build/bench/bench/message_memory_bench 1500 2>/dev/null
