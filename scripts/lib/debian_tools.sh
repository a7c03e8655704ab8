# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT
# shellcheck shell=sh

# Sourced by the release checks, after common.sh: running Debian's own
# tools as a Debian maintainer does.
#  - as_builder command...: runs a command as the user who builds. sbuild,
#    mmdebstrap and autopkgtest-virt-unshare work unprivileged, in user
#    namespaces: as root, that is slopometer-build, a system user the set-up
#    makes with subordinate user and group ranges; as anyone else, that user.
#  - debian_tarball SUITE: the path of a clean Debian tarball of SUITE
#    (bookworm, trixie, sid), made once by mmdebstrap (--mode=unshare
#    --variant=buildd) and kept in $SLOPOMETER_TARBALLS
#    (/var/cache/slopometer/sbuild as root, else ~/.cache/sbuild); one check
#    at a time prepares it. sbuild and autopkgtest bring it up to date
#    themselves each time they use it.
if [ "$(id -u)" -eq 0 ]; then
    builder=slopometer-build
    tarballs=${SLOPOMETER_TARBALLS:-/var/cache/slopometer/sbuild}
else
    builder=$(id -un)
    tarballs=${SLOPOMETER_TARBALLS:-$HOME/.cache/sbuild}
fi

as_builder() {
    if [ "$(id -un)" = "$builder" ]; then
        "$@"
    else
        # From the build user's home: sbuild, for one, stops where that user
        # cannot enter the folder it was started in (a checkout in a folder
        # of mode 0700, as mktemp -d makes). Every path given is absolute.
        (
            home=$(getent passwd "$builder" | cut -d: -f6)
            cd "$home" || exit 1
            runuser -u "$builder" -- env HOME="$home" "$@"
        )
    fi
}

# Makes the build user, and its subordinate ranges, where they are missing.
prepare_builder() {
    if ! id "$builder" >/dev/null 2>&1; then
        useradd --system --create-home --home-dir /var/lib/slopometer-build --shell /bin/sh "$builder"
    fi
    if ! grep -q "^$builder:" /etc/subuid 2>/dev/null || ! grep -q "^$builder:" /etc/subgid 2>/dev/null; then
        # A range no other user has: above every range in use, or at 2^21.
        start=$(cat /etc/subuid /etc/subgid 2>/dev/null \
            | awk -F: 'BEGIN { top = 2097152 } $2 + $3 > top { top = $2 + $3 } END { print top }')
        usermod --add-subuids "$start-$((start + 65535))" --add-subgids "$start-$((start + 65535))" "$builder"
    fi
    mkdir -p "$tarballs"
    chown "$builder:" "$tarballs"
}

debian_tarball() {
    suite=$1
    tarball=$tarballs/$suite-amd64.tar.zst
    [ "$(id -u)" -ne 0 ] || prepare_builder
    # Two checks at once would both write one tarball: the other waits.
    (
        wait_for=${SLOPOMETER_CACHE_WAIT:-3600}
        if ! flock -n 9; then
            echo "another check is preparing the tarball cache $tarballs; waiting up to $wait_for s" >&2
            flock -w "$wait_for" 9 \
                || { echo "FAIL: the tarball cache $tarballs stayed locked by another check for $wait_for s" >&2; exit 1; }
        fi
        if [ ! -s "$tarball" ]; then
            echo "making a clean $suite tarball with mmdebstrap (once; kept in $tarballs)" >&2
            # Unstable's archive may be served from a copy whose Release file
            # is past its Valid-Until; the suite to be tried is unstable as
            # that copy has it, so its date is not held against it there.
            validity=
            [ "$suite" != sid ] || validity='Acquire::Check-Valid-Until "false"'
            as_builder mmdebstrap --quiet --mode=unshare --variant=buildd ${validity:+--aptopt="$validity"} \
                "$suite" "$tarball.partial.tar.zst" >&2
            mv "$tarball.partial.tar.zst" "$tarball"
        fi
    ) 9>>"$tarballs/.lock" || return 1
    echo "$tarball"
}
