#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Checks the release as a Debian maintainer checks a package, with Debian's
# own tools (Debian 12's), run unprivileged in user namespaces:
#  0. the checkers below, each on a small fixture with the fault it is
#     there to find (tests/scripts/check_checkers.sh, which CTest runs
#     too, but without blhc, which only this check's set-up installs);
#  1. the source package: the release tarball as the .orig.tar.gz, and the
#     committed debian/ (scripts/steps/source_package.sh); debian/ and
#     scripts/needs.txt name the same packages;
#  2. sbuild on Debian 12 with the nocheck profile: built with the build
#     dependencies alone, no test package installed, no test built; both
#     packages, slopometer and slopometer-web (the page, Architecture: all,
#     built by emscripten), as in every build below;
#  3. sbuild on Debian 13 with everything: every test runs in the build
#     (dh_auto_test), none skipped;
#  4. blhc on both build logs, and our own reading of what it leaves out
#     (scripts/steps/check_build_log.sh): the Qt build's compile lines (no
#     em++ line makes ELF code, and neither reads one as a compile line);
#  5. lintian on the Debian 13 source and all three binary packages: Debian 12's, and
#     Debian 13's in a fresh root of its own (scripts/steps/lintian.sh);
#  6. the autopkgtests on the Debian 13 packages: the no-display smoke test,
#     the installed tree, and the speech and braille check (Orca 48, X11
#     and GNOME's Wayland session) against /usr/bin/slopometer as installed,
#     and the installed page in headless Chromium (web-page);
#  7. reprotest: the package built twice, here, varying what a build must
#     not depend on, must come out the same.
# The clean Debian tarballs are made once by mmdebstrap and kept
# (scripts/lib/debian_tools.sh). Fails if any step fails; the results and
# logs are in build/debian/.
#
#   scripts/check_release.sh              all of the above
#   scripts/check_release.sh --unstable   sbuild, lintian and the autopkgtests on Debian unstable, by hand before a release
set -eu
cd "$(dirname "$0")/.."
. scripts/lib/common.sh
[ "$(id -u)" -eq 0 ] || exec sudo "$0" "$@"
# reprotest builds both packages here: the page's build dependencies too.
scripts/steps/setup.sh release page
out=build/debian
status=0

step "the checkers on their faults, blhc's rule with them (the set-up above installed blhc)"
tests/scripts/check_checkers.sh "$PWD" || status=1

step "making the source package"
scripts/steps/check_debian_dependencies.sh || status=1
dsc=$(scripts/steps/source_package.sh "$out/source")

if [ "${1:-}" = --unstable ]; then
    scripts/steps/sbuild.sh sid "$dsc" "$out/sid" || exit 1
    scripts/steps/check_build_log.sh "$out/sid/slopometer_"*_amd64.build --tests-ran || status=1
    scripts/steps/blhc.sh "$out/sid/slopometer_"*_amd64.build || status=1
    scripts/steps/lintian.sh "$dsc" "$out/sid" sid || status=1
    scripts/steps/autopkgtest.sh sid "$dsc" "$out/sid" "$out/autopkgtest-sid" || status=1
    step "the release checks above"
    exit $status
fi

echo "=== Debian 12, nocheck: the build dependencies alone ($(date +%T))"
if scripts/steps/sbuild.sh bookworm "$dsc" "$out/bookworm-nocheck" --profiles=nocheck; then
    log=$(ls "$out/bookworm-nocheck/slopometer_"*_amd64.build)
    scripts/steps/check_build_log.sh "$log" --nocheck || status=1
    scripts/steps/blhc.sh "$log" || status=1
else
    status=1
fi

echo "=== Debian 13, every test in the build ($(date +%T))"
if scripts/steps/sbuild.sh trixie "$dsc" "$out/trixie"; then
    log=$(ls "$out/trixie/slopometer_"*_amd64.build)
    scripts/steps/check_build_log.sh "$log" --tests-ran || status=1
    scripts/steps/blhc.sh "$log" || status=1
    echo "=== lintian: Debian 12's, then Debian 13's ($(date +%T))"
    scripts/steps/lintian.sh "$dsc" "$out/trixie" || status=1
    scripts/steps/lintian.sh "$dsc" "$out/trixie" trixie || status=1
    echo "=== autopkgtest, Debian 13 ($(date +%T))"
    scripts/steps/autopkgtest.sh trixie "$dsc" "$out/trixie" "$out/autopkgtest-trixie" || status=1
else
    status=1
fi

echo "=== reprotest ($(date +%T))"
scripts/steps/reprotest.sh "$dsc" "$out/reprotest" || status=1
step "the release checks above"
exit $status
