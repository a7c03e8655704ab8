#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# The set-up's apt waits while another installation holds a lock of the
# package system, then goes on; and gives up, with the reason, once its bound
# runs out. The lock is held as apt and dpkg hold it (an fcntl lock on the
# lock file) by a process of this check's own, for a few seconds. Needs root
# and the network, as the set-up does; it installs nothing new (coreutils is
# always installed).
set -eu
cd "$(dirname "$0")/../.."
. scripts/lib/common.sh
[ "$(id -u)" -eq 0 ] || { echo "FAIL: ${0##*/} holds the package system's locks, as root only can"; exit 1; }

scratch=$(mktemp -d)
at_exit 'rm -rf "$scratch"'

# Holds LOCK_FILE for SECONDS, in the background; returns once it is held.
hold_lock() {
    python3 -c '
import fcntl, sys, time
lock = open(sys.argv[1], "w")
fcntl.lockf(lock, fcntl.LOCK_EX)
open(sys.argv[3], "w").close()
time.sleep(float(sys.argv[2]))' "$1" "$2" "$scratch/held" &
    while [ ! -e "$scratch/held" ]; do sleep 0.1; done
    rm -f "$scratch/held"
}

failed=0
check() { # NAME EXPECTED-STATUS MESSAGE-PATTERN COMMAND...
    name=$1 expected=$2 pattern=$3
    shift 3
    status=0
    ( "$@" ) >"$scratch/log" 2>&1 || status=$?
    wait
    if [ "$expected" = ok ] && [ $status -ne 0 ]; then
        echo "FAIL: $name: apt failed (status $status)"; tail -n 5 "$scratch/log"; failed=1
    elif [ "$expected" = fail ] && [ $status -eq 0 ]; then
        echo "FAIL: $name: apt went on while the lock was held"; failed=1
    elif ! grep -q "$pattern" "$scratch/log"; then
        echo "FAIL: $name: nothing said \"$pattern\""; tail -n 5 "$scratch/log"; failed=1
    else
        echo "PASS: $name"
    fi
}

step "the package lists' lock held for 6 s"
hold_lock /var/lib/apt/lists/lock 6
check "update waits for the lists' lock" ok "Waiting up to" sh -c '. scripts/lib/apt.sh; apt_update'

step "dpkg's lock held for 6 s"
hold_lock /var/lib/dpkg/lock-frontend 6
check "install waits for dpkg's lock" ok "Waiting for cache lock" \
    sh -c '. scripts/lib/apt.sh; apt_install coreutils'

step "dpkg's lock held beyond the bound"
hold_lock /var/lib/dpkg/lock-frontend 8
check "install gives up with the reason" fail "held dpkg's lock for more than 2 s" \
    env SLOPOMETER_APT_LOCK_WAIT=2 sh -c '. scripts/lib/apt.sh; apt_install coreutils'

step "the lists' lock held beyond the bound"
hold_lock /var/lib/apt/lists/lock 10
check "update gives up with the reason" fail "held the package lists' lock for more than 3 s" \
    env SLOPOMETER_APT_LOCK_WAIT=3 sh -c '. scripts/lib/apt.sh; apt_update'
exit $failed
