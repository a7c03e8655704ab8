#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Runs the package's autopkgtests (debian/tests) on the packages built for
# SUITE, as Debian's CI runs them: installed into a clean testbed of SUITE
# (a cached mmdebstrap tarball, unpacked afresh by autopkgtest-virt-unshare,
# as a user other than root), the tests' own dependencies with them.
# --apt-upgrade brings the tarball's packages up to the archive's first (a
# buildd tarball has too few for autopkgtest's set-up otherwise: "Package
# 'apt-utils' has no installation candidate"). Further arguments go to
# autopkgtest (--test-name=speech-x11, say). Its logs land in OUT.
#
#   scripts/steps/autopkgtest.sh SUITE DSC BUILT OUT [AUTOPKGTEST OPTION...]
#
# BUILT is the folder of sbuild's packages for SUITE.
set -eu
cd "$(dirname "$0")/../.."
. scripts/lib/common.sh
. scripts/lib/debian_tools.sh
suite=$1 dsc=$2 built=$3 out=$4
shift 4

tarball=$(debian_tarball "$suite")
# The build user works in a folder of its own (see scripts/steps/sbuild.sh).
work=$(mktemp -d "${TMPDIR:-/tmp}/slopometer-autopkgtest.XXXXXX")
at_exit 'rm -rf "$work"'
cp "$(dirname "$dsc")"/slopometer_* "$built"/slopometer_*.deb "$built"/slopometer-web_*.deb "$work/"
chown -R "$builder:" "$work"
rm -rf "$out" "$out.log"
step "running the autopkgtests in a clean $suite testbed"
status=0
as_builder autopkgtest --apt-upgrade --output-dir "$work/out" "$@" "$work/$(basename "$dsc")" \
    "$work"/slopometer_*.deb "$work"/slopometer-web_*.deb -- unshare --release "$suite" --tarball "$tarball" >"$out.log" 2>&1 || status=$?
cp -R "$work/out" "$out"
grep -E '^[a-z][a-z0-9-]* +(PASS|FAIL|SKIP|FLAKY)' "$out.log" || true # each test's result
if [ $status -ne 0 ]; then
    tail -n 80 "$out.log"
    echo "(the end of $out.log)"
    echo "FAIL: autopkgtest in $suite (exit status $status)"
    exit 1
fi
echo "PASS: autopkgtest in $suite"
