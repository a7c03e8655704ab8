# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT
# shellcheck shell=sh

# Sourced by every script, so that none of them fails in silence:
#  - step "building the package": names the step that begins; when the
#    script stops with a failure, whether at a failing command under
#    `set -e` or by its own `exit 1`, its last line says which step failed;
#  - at_exit 'command': clean-up, run first when the script ends, whatever
#    its end; a failing clean-up does not change the script's status;
#  - run_logged LOG LINES command...: runs a command with its output in a
#    log; when it fails, shows the log's last lines and returns its status;
#  - packages_for GROUP...: the Debian packages that scripts/needs.txt lists
#    for those groups (build, tests, project), on one line, as
#    scripts/lib/needs.sh reads it; from the top of the source tree.
current_step="setting up"
exit_actions=""

step() {
    current_step=$1
}

at_exit() {
    exit_actions="$exit_actions
$1"
}

run_logged() {
    run_log=$1 run_lines=$2
    shift 2
    run_status=0
    "$@" >"$run_log" 2>&1 || run_status=$?
    if [ "$run_status" -ne 0 ]; then
        tail -n "$run_lines" "$run_log"
        echo "(the end of $run_log)"
    fi
    return "$run_status"
}

packages_for() {
    scripts/lib/needs.sh packages "$@"
}

finish() {
    status=$?
    # Every clean-up runs, and none changes what the script itself ended with.
    eval "$exit_actions" || true
    [ "$status" -eq 0 ] || echo "FAIL: ${0##*/}: $current_step (exit status $status)"
    exit "$status"
}
trap finish EXIT
