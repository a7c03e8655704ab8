#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Builds the program for a browser (scripts/web.sh) and runs its tests in
# each browser of page.mjs's table, Chromium and Firefox ESR, side by side
# (node's test runner, puppeteer-core and axe-core as package-lock.json pins
# them), from the single file on disk. Prints a summary line per browser;
# fails when the build or any test in any browser fails.
#   tests/web/run.sh
set -eu
cd "$(dirname "$0")/../.."
. scripts/lib/common.sh

scripts/web.sh
step "installing the tests' npm packages"
if ! command -v npm >/dev/null 2>&1; then
    echo "tests/web/run.sh: npm is missing (Debian's npm package, or the one that comes with nodejs)"
    exit 1
fi
(cd tests/web && run_logged ../../build/web-npm.log 20 npm ci --no-audit --no-fund)
cd tests/web
browsers=$(node --input-type=module -e "import { browsers } from './page.mjs'; console.log(Object.keys(browsers).join(' '))")
step "running the tests in: $browsers"
for browser in $browsers; do
    # Each run in its own subshell, its status kept whatever it is (set -e
    # would end the subshell before it is written).
    (status=0
        SLOPOMETER_BROWSER=$browser node --test --test-timeout=120000 --test-reporter=tap \
            >"../../build/web-tests-$browser.log" 2>&1 || status=$?
        echo "$status" >"../../build/web-tests-$browser.rc") &
done
wait
failed=0
for browser in $browsers; do
    log="../../build/web-tests-$browser.log"
    if [ "$(cat "../../build/web-tests-$browser.rc")" -ne 0 ]; then
        failed=1
        grep -v -E '^ *(ok |# Subtest|---$|\.\.\.$|duration_ms|type:)' "$log" | head -200
    fi
    grep -E '^ *# .*(pasted in|over them)' "$log" | sed "s/^ *# /$browser: /"
    summary=$(grep -E '^# (pass|fail|cancelled|skipped|duration_ms) ' "$log" | sed 's/^# //' | tr '\n' ' ')
    echo "$browser: ${summary:-no summary} (build/web-tests-$browser.log)"
done
exit "$failed"
