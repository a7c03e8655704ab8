# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT
# shellcheck shell=sh

# Sourced by the set-up: apt, patient with another installation.
# Another apt or dpkg (unattended upgrades, a second terminal) may hold the
# package system's locks for a while; these wait for them, saying so, up to
# apt_lock_wait seconds (SLOPOMETER_APT_LOCK_WAIT, 10 minutes unless set),
# and then fail with the reason.
#  - apt_update: apt-get update. apt waits for no lock of the package lists
#    on its own, so it is tried again every few seconds while another
#    process holds theirs.
#  - apt_install PACKAGE...: apt-get install, which waits for dpkg's lock
#    itself when asked to (DPkg::Lock::Timeout), and says so as it waits.
apt_lock_wait=${SLOPOMETER_APT_LOCK_WAIT:-600}
if [ "$(id -u)" -eq 0 ]; then apt_sudo=""; else apt_sudo="sudo"; fi

apt_update() {
    apt_waited=0
    while :; do
        apt_status=0
        apt_output=$($apt_sudo apt-get -q update 2>&1) || apt_status=$?
        printf '%s\n' "$apt_output" | grep -v "^E: Could not get lock\|^E: Unable to lock" || true
        [ $apt_status -ne 0 ] || return 0
        case $apt_output in
            *"Could not get lock"*) ;;
            *) return $apt_status ;;
        esac
        if [ $apt_waited -ge "$apt_lock_wait" ]; then
            printf '%s\n' "$apt_output" | grep "^E: " >&2
            echo "Another installation held the package lists' lock for more than $apt_lock_wait s." >&2
            return $apt_status
        fi
        [ $apt_waited -gt 0 ] \
            || echo "Waiting up to $apt_lock_wait s for another installation to release the package lists' lock..."
        sleep 3
        apt_waited=$((apt_waited + 3))
    done
}

apt_install() {
    apt_errors=$(mktemp)
    apt_status=0
    DEBIAN_FRONTEND=noninteractive $apt_sudo apt-get -o DPkg::Lock::Timeout="$apt_lock_wait" \
        install -y -q --no-install-recommends "$@" 2>"$apt_errors" || apt_status=$?
    cat "$apt_errors" >&2
    if grep -q -e "Could not get lock" -e "Unable to acquire the dpkg frontend lock" "$apt_errors"; then
        echo "Another installation held dpkg's lock for more than $apt_lock_wait s." >&2
    fi
    rm -f "$apt_errors"
    return $apt_status
}
