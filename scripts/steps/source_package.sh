#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Makes the Debian source package in OUT, as a maintainer would from the
# release: the release tarball (scripts/release.sh) as the .orig.tar.gz, and
# the committed debian/ folder, which the release tarball does not carry.
# Prints the path of the .dsc.
#
#   scripts/steps/source_package.sh OUT
set -eu
cd "$(dirname "$0")/../.."
. scripts/lib/common.sh
out=$1

step "making the source package"
version=$(sed -n 's/^project(slopometer VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
debian_version=$(dpkg-parsechangelog -l debian/changelog -S Version)
[ "${debian_version%-*}" = "$version" ] \
    || { echo "FAIL: debian/changelog is at $debian_version, the program at $version" >&2; exit 1; }
tarball=$(scripts/release.sh)
rm -rf "$out"
mkdir -p "$out"
cp "$tarball" "$out/slopometer_$version.orig.tar.gz"
tar -xzf "$tarball" -C "$out"
mkdir "$out/slopometer-$version/debian"
git archive HEAD:debian | tar -x -C "$out/slopometer-$version/debian"
run_logged "$out/dpkg-source.log" 20 sh -c 'cd "$1" && dpkg-source --build "slopometer-$2"' sh "$out" "$version" >&2
rm -rf "${out:?}/slopometer-$version"
echo "$out/slopometer_$debian_version.dsc"
