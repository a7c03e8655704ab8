#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Builds the source release as a distribution's maintainer builds it, and
# runs every test there (scripts/steps/build_as_distribution.sh): no preset,
# no display, no network, umask 002, LC_ALL=C, a build path with a space.
#
#   scripts/check_distributions.sh --here
#   scripts/check_distributions.sh [--debian 13|12|unstable] [--build-only] [--speech]
#
# --here builds on this machine, with every test's tools. Otherwise it builds
# in a clean Debian chroot (debootstrap --variant=buildd) holding only the
# build and tests groups of scripts/needs.txt, as a user other than root with
# HOME=/nonexistent: Debian 13 (trixie) by default; unstable (sid) is the
# next stable release. --build-only installs only the build group, so the
# tests that need more show as skipped, each with what it lacks. --speech
# also listens to the program built there with that release's Orca, and reads
# it on a braille display (tests/speech), as the same user, still offline: on
# X11 with openbox, then on GNOME's Wayland session (headless mutter) with the
# program native on Wayland and then through Xwayland.
#
# Either way the release tarball (scripts/release.sh) must hold one top
# folder and no build output.
#
# The chroot is made once, from the Debian mirror apt uses here, and kept in
# $SLOPOMETER_CHROOTS (/var/cache/slopometer/chroots): one untouched
# debootstrap per release, one copy of it per list of dependencies, prepared
# by one check at a time. Each run builds in a fresh copy of that, deleted
# afterwards. Runs as root (for debootstrap, chroot and the namespaces),
# through sudo when started as another user.
set -eu
cd "$(dirname "$0")/.."
. scripts/lib/common.sh

case " $* " in
    *" --here "*) ;;
    *) [ "$(id -u)" -eq 0 ] || exec sudo "$0" "$@" ;;
esac
here=no
debian=13
groups="build tests"
tools=--every-tool
speech=no
while [ $# -gt 0 ]; do
    case $1 in
        --here) here=yes ;;
        --debian) debian=$2; shift ;;
        --build-only) groups="build" tools=--without ;;
        --speech) speech=yes ;;
        *) echo "usage: $0 --here | [--debian 13|12|unstable] [--build-only] [--speech]" >&2; exit 2 ;;
    esac
    shift
done
scratch=$(mktemp -d)
at_exit 'rm -rf "$scratch"'

release_tarball() {
    step "making the release tarball"
    tarball=$(scripts/release.sh)
    top=$(basename "$tarball" .tar.gz)
    step "checking the tarball's contents"
    folders=$(tar -tzf "$tarball" | cut -d/ -f1 | sort -u)
    [ "$folders" = "$top" ] || { echo "FAIL: top folders in $tarball: $folders"; exit 1; }
    if tar -tzf "$tarball" | grep -E "^$top/build/"; then
        echo "FAIL: build output in $tarball"
        exit 1
    fi
    echo "PASS: $tarball holds $(tar -tzf "$tarball" | wc -l) entries under $top/"
}

if [ $here = yes ]; then
    scripts/steps/setup.sh
    release_tarball
    step "building and testing it here as a distribution does"
    mkdir "$scratch/with space" "$scratch/work"
    tar -xzf "$tarball" -C "$scratch/with space"
    cd "$scratch/with space/$top"
    # Offline: a network namespace of its own, with no interface up.
    if [ "$(id -u)" -eq 0 ]; then offline="unshare --net"; else offline="unshare --map-root-user --net"; fi
    # shellcheck disable=SC2086 # the command and its options
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C $offline \
        sh -c 'umask 002 && exec scripts/steps/build_as_distribution.sh "$1" --every-tool' sh "$scratch/work"
    exit
fi

apt_options=""
case $debian in
    13) suite=trixie ;;
    12) suite=bookworm ;;
    unstable | sid)
        debian=unstable suite=sid
        # A mirror that is a snapshot keeps unstable's Release file past its
        # Valid-Until date (a week after it was made); stable releases are
        # still checked.
        apt_options="-o Acquire::Check-Valid-Until=false"
        ;;
    *) echo "$0: Debian $debian is not one this script knows (13, 12 or unstable)" >&2; exit 2 ;;
esac

# shellcheck disable=SC2086 # a list of groups
packages=$(packages_for $groups)
test_packages=$(packages_for tests)
echo "Debian $debian ($suite), build dependencies: $packages"
if [ $speech = yes ]; then
    echo "and for the speech check: $(packages_for speech wayland)"
    packages="$packages $(packages_for speech wayland)"
fi

# The mirror apt uses here (a deb822 URIs: line, or a one-line sources.list).
mirror=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null | sed -n 's/^URIs: *\([^ ]*\/debian\)\/*$/\1/p' | head -n 1)
[ -n "$mirror" ] || mirror=$(sed -n 's/^deb  *\(http[^ ]*\/debian\)\/* .*/\1/p' /etc/apt/sources.list 2>/dev/null | head -n 1)
mirror=${mirror:-http://deb.debian.org/debian}

chroots=${SLOPOMETER_CHROOTS:-/var/cache/slopometer/chroots}
mkdir -p "$chroots"
# Two checks at once would both debootstrap into one .partial folder: one
# check at a time prepares the cache, the other waits (a first debootstrap
# and install take tens of minutes on a slow mirror).
step "taking the lock of the chroot cache $chroots"
cache_wait=${SLOPOMETER_CACHE_WAIT:-3600}
exec 9>>"$chroots/.lock"
if ! flock -n 9; then
    echo "another check is preparing the chroot cache $chroots; waiting up to $cache_wait s"
    flock -w "$cache_wait" 9 \
        || { echo "FAIL: the chroot cache $chroots stayed locked by another check for $cache_wait s"; exit 1; }
fi
scripts/steps/setup.sh chroots
base=$chroots/$suite-buildd
if [ ! -d "$base" ]; then
    step "making the $suite chroot with debootstrap from $mirror"
    rm -rf "$base.partial"
    run_logged "$chroots/$suite-debootstrap.log" 30 debootstrap --variant=buildd "$suite" "$base.partial" "$mirror"
    mv "$base.partial" "$base"
fi

# One copy per set of packages, whatever their order.
with_dependencies=$chroots/$suite-$(echo "$packages" | tr ' ' '\n' | sort -u | sha256sum | cut -c1-12)
if [ ! -d "$with_dependencies" ]; then
    step "installing the build dependencies into a copy of the $suite chroot"
    rm -rf "$with_dependencies.partial"
    cp -a "$base" "$with_dependencies.partial"
    cp /etc/resolv.conf "$with_dependencies.partial/etc/resolv.conf"
    # shellcheck disable=SC2016 # expanded inside the chroot
    run_logged "$with_dependencies.log" 30 unshare --mount --fork sh -c '
        root=$1; apt_options=$2; shift 2
        mount -t proc proc "$root/proc"
        mount --bind /dev "$root/dev"
        chroot "$root" sh -c "apt-get update -q $apt_options && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $*"
    ' sh "$with_dependencies.partial" "$apt_options" "$packages"
    chroot "$with_dependencies.partial" useradd --create-home --home-dir /build builder
    mv "$with_dependencies.partial" "$with_dependencies"
fi
exec 9>&- # the cache is ready; what follows works on a copy of it

release_tarball

step "copying the chroot"
root=$scratch/root
cp -a "$with_dependencies" "$root"
mkdir "$root/build/with space" "$root/build/work"
tar -xzf "$tarball" -C "$root/build/with space"
chroot "$root" chown -R builder:builder "/build/with space" /build/work

step "building and testing in Debian $debian, as a user, offline"
[ $speech = no ] || echo "then listening to it with Debian $debian's Orca"
# A mount namespace of its own, so that /proc and /dev go with it (/dev/pts
# too: Orca's log is written through a terminal), and a network namespace
# with no interface up.
# shellcheck disable=SC2016 # expanded by the inner shell
unshare --mount --net --fork sh -c '
    root=$1; dir=$2; speech=$3; tools=$4; test_packages=$5
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    as_builder() {
        chroot --userspec=builder:builder "$root" /usr/bin/env -i HOME=/nonexistent LC_ALL=C \
            PATH=/usr/local/bin:/usr/bin:/bin "$@"
    }
    as_builder sh -c "cd \"\$1\" && exec scripts/steps/check_isolation.sh" sh "$dir" || exit 1
    as_builder sh -c "umask 002 && cd \"\$1\" && exec scripts/steps/build_as_distribution.sh /build/work \"\$2\" \"\$3\"" \
        sh "$dir" "$tools" "$test_packages" || exit 1
    [ "$speech" = yes ] || exit 0
    status=0
    for desktop in x11 wayland xwayland; do
        as_builder python3 "$dir/tests/speech/check_speech.py" "/build/work/build folder/app/slopometer" \
            --desktop $desktop || status=1
    done
    exit $status
' sh "$root" "/build/with space/$top" "$speech" "$tools" "$test_packages"
step "done"
echo "PASS: Debian $debian ($suite): built and tested from $(basename "$tarball")"
