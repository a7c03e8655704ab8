#!/bin/sh
# Installs what is missing, then builds and runs every test headless twice:
# a normal build, and one under AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer. Fails if either fails.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen

status=0
for preset in default sanitize; do
    echo "=== $preset build"
    if cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset"; then
        ctest --preset "$preset" || status=1
    else
        status=1
    fi
done
exit $status
