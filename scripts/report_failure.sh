# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Sourced by the check scripts, so that none of them fails in silence. The
# script names each step as it begins (`step "building the package"`); when it
# stops with a failure, whether at a failing command under `set -e` or by its
# own `exit 1`, its last line says which step failed. Clean-up registered
# with `at_exit` runs first.
current_step="setting up"
exit_actions=""

step() {
    current_step=$1
}

at_exit() {
    exit_actions="$exit_actions
$1"
}

finish() {
    status=$?
    # Every clean-up runs, and none changes what the script itself ended with.
    eval "$exit_actions" || true
    [ "$status" -eq 0 ] || echo "FAIL: ${0##*/}: $current_step (exit status $status)"
    exit "$status"
}
trap finish EXIT
