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
mkdir -p "$out"
chown "$builder:" "$out" 2>/dev/null || true
step "building $(basename "$dsc") with sbuild in a clean $suite chroot"
as_builder sbuild --chroot-mode=unshare --chroot="$tarball" --dist="$suite" --build-dir="$out" \
    --no-run-lintian --no-run-piuparts --no-run-autopkgtest \
    "$@" "$dsc" >"$out/sbuild.out" 2>&1 || {
    tail -n 60 "$out/sbuild.out"
    echo "(the end of $out/sbuild.out; the whole build log: $(ls "$out"/*.build 2>/dev/null | head -n 1))"
    exit 1
}
echo "PASS: sbuild built $(basename "$dsc") in $suite $*"
