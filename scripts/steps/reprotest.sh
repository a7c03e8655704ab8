#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# reprotest: builds the source package twice and checks that the packages
# are the same, bit for bit, though the second build varies what a build
# must not depend on: the build path, the time (faketime, months ahead),
# the order in which the file system lists a folder (disorderfs),
# the locale, the time zone, the umask, HOME, the number of CPUs, the
# environment, the executable path and the kernel's reported version.
# reprotest has no unshare backend, so it builds here (its null backend),
# with the build dependencies this machine has; the nocheck profile, as the
# tests have no part in what is packaged. On a difference it keeps both
# builds' packages, and diffoscope's report where it is installed, in OUT.
#
#   scripts/steps/reprotest.sh DSC OUT
set -eu
cd "$(dirname "$0")/../.."
. scripts/lib/common.sh
dsc=$1 out=$2
rm -rf "$out"
mkdir -p "$out"
step "building $(basename "$dsc") twice with reprotest"
# Left alone: the user and group (the null backend would need a second
# user's sudo), and the host and domain name (it would need a network
# namespace the null backend does not make).
status=0
DEB_BUILD_OPTIONS=nocheck DEB_BUILD_PROFILES=nocheck \
    reprotest --verbosity 1 --store-dir="$out/differences" --vary=-user_group,-domain_host \
    "$dsc" -- null >"$out/reprotest.log" 2>&1 || status=$?
grep -E '^(Reproduction successful|Reproduction failed|=======)|reprotest: error' "$out/reprotest.log" || true
if [ $status -ne 0 ]; then
    tail -n 40 "$out/reprotest.log"
    echo "FAIL: reprotest: the two builds differ, or a build failed (above; $out/reprotest.log)"
    exit 1
fi
echo "PASS: reprotest: the same packages, bit for bit, from two builds that differ as above"
