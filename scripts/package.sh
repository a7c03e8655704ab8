#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Installs what is missing, then makes the Debian packages
# build/package/slopometer_<version>_<arch>.deb and
# slopometer-web_<version>_all.deb as Debian builds them: the
# source package from the release and debian/ (scripts/steps/source_package.sh),
# built by sbuild in a clean Debian 12 chroot, its tests run in the build.
# Its version is debian/changelog's latest entry (1.05-1: the program's
# 1.05, the first Debian revision). Whoever publishes it adds their own
# entry there, as its maintainer.
set -eu
cd "$(dirname "$0")/.."
. scripts/lib/common.sh
[ "$(id -u)" -eq 0 ] || exec sudo "$0" "$@"
scripts/steps/setup.sh release
dsc=$(scripts/steps/source_package.sh build/package/source)
scripts/steps/sbuild.sh bookworm "$dsc" build/package/bookworm
cp build/package/bookworm/*.deb build/package/
ls build/package/slopometer_*.deb build/package/slopometer-web_*.deb
