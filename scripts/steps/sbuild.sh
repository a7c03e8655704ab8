#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Builds a Debian source package with sbuild, as Debian's build daemons do:
# in a clean chroot of SUITE (a cached mmdebstrap tarball, unpacked afresh
# in user namespaces: --chroot-mode=unshare), as a user other than root,
# with the build dependencies alone installed, offline (sbuild turns the
# network off once they are). Further
# arguments go to sbuild (--profiles=nocheck, say). The packages, the
# .changes and the build log (NAME.build) land in OUT.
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
    --no-run-lintian --no-run-piuparts --no-run-autopkgtest \
    "$@" "$work/$(basename "$dsc")" >"$out/sbuild.out" 2>&1 || status=$?
cp -R "$work/out/." "$out/"
if [ $status -ne 0 ]; then
    tail -n 60 "$out/sbuild.out"
    echo "(the end of $out/sbuild.out; the whole build log: $(ls "$out"/*.build 2>/dev/null | head -n 1))"
    exit 1
fi
echo "PASS: sbuild built $(basename "$dsc") in $suite $*"
