#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Builds the libFuzzer targets of the number core with clang and runs each
# for SECONDS (default 60), starting from the committed seed corpus. What a
# run adds to the corpus stays in build/fuzz/corpus; a failing input is
# written to build/fuzz/ and fails the command.
set -eu
cd "$(dirname "$0")/.."
. scripts/lib/common.sh
seconds=${1:-60}
scripts/steps/setup.sh fuzz
step "building the fuzz targets"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# The reading target reads under a locale whose decimal separator is ','.
export LOCPATH="$PWD/build/fuzz/locale"
if [ ! -d "$LOCPATH/de_DE.UTF-8" ]; then
    mkdir -p "$LOCPATH"
    localedef -i de_DE -f UTF-8 "$LOCPATH/de_DE.UTF-8" || [ -d "$LOCPATH/de_DE.UTF-8" ]
fi

step "fuzzing (see above)"
status=0
for target in read_coordinate format_number line_tests; do
    corpus=build/fuzz/corpus/$target
    log=build/fuzz/$target.log
    mkdir -p "$corpus"
    if run_logged "$log" 40 build/fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -max_len=4096 \
        -print_final_stats=1 -artifact_prefix=build/fuzz/ "$corpus" "fuzz/corpus/$target"; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        echo "fuzz_$target: $runs executions in $seconds s, no failure"
    else
        echo "fuzz_$target: FAILED (see $log)"
        status=1
    fi
done
exit $status
