#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Builds the program for a browser (scripts/web.sh) and runs its tests in
# each browser of page.mjs's table, Chromium and Firefox ESR, side by side
# (node's test runner, puppeteer-core and axe-core as package-lock.json pins
# them), from the single file on disk, headless; then F10 and Alt+M in each
# browser with a window of its own, on a virtual X server with openbox.
# Prints summary lines per browser; fails when the build or any test in any
# browser fails.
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

# F10 and Alt+M through a real X server, to each browser in a window of its
# own (menu_keys.headed.mjs), one browser at a time, so the one window has
# the keyboard. The X server picks a free display and says which.
step "F10 and Alt+M in each browser's own window, on a virtual X server"
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1366x900x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
openbox_pid=
trap 'kill $openbox_pid $xvfb_pid 2>/dev/null; rm -f "$display_file"' EXIT
while [ ! -s "$display_file" ] && kill -0 "$xvfb_pid" 2>/dev/null; do sleep 0.1; done
DISPLAY=:$(cat "$display_file")
export DISPLAY
openbox >/dev/null 2>&1 &
openbox_pid=$!
# openbox has the display once it has taken the window manager's selection.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    tries=$((tries + 1))
    [ $tries -lt 300 ] || { echo "tests/web/run.sh: no window manager came up on $DISPLAY"; exit 1; }
    sleep 0.1
done
for browser in $browsers; do
    status=0
    SLOPOMETER_BROWSER=$browser node --test --test-timeout=60000 --test-reporter=tap menu_keys.headed.mjs \
        >"../../build/web-keys-$browser.log" 2>&1 || status=$?
    echo "$status" >>"../../build/web-tests-$browser.rc"
done

failed=0
for browser in $browsers; do
    log="../../build/web-tests-$browser.log"
    keys_log="../../build/web-keys-$browser.log"
    if [ "$(sed -n 2p "../../build/web-tests-$browser.rc")" != 0 ]; then
        failed=1
        grep -v -E '^ *(ok |# Subtest|---$|\.\.\.$|duration_ms|type:)' "$keys_log" | head -60
    fi
    echo "$browser, own window: $(grep -E '^# (pass|fail) ' "$keys_log" | sed 's/^# //' | tr '\n' ' ')($keys_log)"
    if [ "$(sed -n 1p "../../build/web-tests-$browser.rc")" -ne 0 ]; then
        failed=1
        grep -v -E '^ *(ok |# Subtest|---$|\.\.\.$|duration_ms|type:)' "$log" | head -200
    fi
    grep -E '^ *# .*(pasted in|over them)' "$log" | sed "s/^ *# /$browser: /"
    summary=$(grep -E '^# (pass|fail|cancelled|skipped|duration_ms) ' "$log" | sed 's/^# //' | tr '\n' ' ')
    echo "$browser: ${summary:-no summary} (build/web-tests-$browser.log)"
done
exit "$failed"
