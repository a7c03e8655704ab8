#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Builds a Debian source package with sbuild, as Debian's build daemons do:
# in a clean chroot of SUITE (a cached mmdebstrap tarball, unpacked afresh
# in user namespaces: --chroot-mode=unshare), as a user other than root,
# with the build dependencies alone installed, offline (sbuild turns the
# network off once they are). Both packages are built: slopometer
# (Architecture: any) and slopometer-web (Architecture: all: --arch-all, and
# the .changes must name it). Further arguments go to sbuild
# (--profiles=nocheck, say). The packages, the .changes and the build log
# (NAME.build) land in OUT.
#
#   scripts/steps/sbuild.sh SUITE DSC OUT [SBUILD OPTION...]
set -eu
cd "$(dirname "$0")/../.."
. scripts/lib/common.sh
. scripts/lib/debian_tools.sh
suite=$1 dsc=$2 out=$3
shift 3

tarball=$(debian_tarball "$suite")
# The build user works in a folder of its own: the source tree may be where
# it cannot read (under root's home, say).
work=$(mktemp -d "${TMPDIR:-/tmp}/slopometer-sbuild.XXXXXX")
at_exit 'rm -rf "$work"'
cp "$(dirname "$dsc")"/slopometer_* "$work/"
mkdir "$work/out"
chown -R "$builder:" "$work"
rm -rf "$out"
mkdir -p "$out"
step "building $(basename "$dsc") with sbuild in a clean $suite chroot"
status=0
as_builder sbuild --chroot-mode=unshare --chroot="$tarball" --dist="$suite" --build-dir="$work/out" \
    --arch-any --arch-all --no-run-lintian --no-run-piuparts --no-run-autopkgtest \
    "$@" "$work/$(basename "$dsc")" >"$out/sbuild.out" 2>&1 || status=$?
cp -R "$work/out/." "$out/"
if [ $status -ne 0 ]; then
    log=$(ls "$out"/slopometer_*_amd64.build 2>/dev/null | head -n 1)
    echo "The build log's errors:"
    grep -E -A 6 '^(CMake Error|.*error: |.*Error [0-9]+|The following tests FAILED|E: )' "${log:-$out/sbuild.out}" | head -n 60 || true
    echo "(the whole build log: ${log:-none}; sbuild's own output: $out/sbuild.out)"
    echo "FAIL: sbuild could not build $(basename "$dsc") in $suite $*"
    exit 1
fi
changes=$(ls "$out"/slopometer_*_amd64.changes)
for deb in slopometer_ slopometer-web_; do
    grep -q -E " ${deb}[^ ]*_(amd64|all)\.deb\$" "$changes" \
        || { echo "FAIL: $(basename "$changes") names no ${deb%_} package"; exit 1; }
done
echo "PASS: sbuild built $(basename "$dsc") in $suite $*"
