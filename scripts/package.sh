#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Installs what is missing, builds with Debian's own build flags and makes
# the Debian package build/package/slopometer_1.05_<arch>.deb. Arguments go
# to CMake's configure step, e.g. -DSLOPOMETER_MAINTAINER="Name <address>".
#
# The package is reproducible: built from the same sources it is the same
# file byte for byte, whatever the folder, the time, the umask, the time
# zone or the locale of the build.
set -eu
cd "$(dirname "$0")/.."
scripts/steps/setup.sh

# The flags a Debian package build sets, with every hardening feature on:
# stack protector, fortified functions, full RELRO with BIND_NOW, PIE; and
# -ffile-prefix-map, which keeps the build folder out of the binary.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"

# Every timestamp in the package is the date of the latest changelog entry,
# as dpkg-buildpackage takes it, never the clock.
# (The trailer line of the latest entry: " -- Maintainer  Date".)
latest=$(sed -n 's/^ -- .*  //p' cmake/debian/changelog.in | head -n 1)
SOURCE_DATE_EPOCH=$(date --date="$latest" +%s)
export SOURCE_DATE_EPOCH

# CPack writes the members of the .deb archive with the modes its files got:
# the umask dpkg-buildpackage sets too.
umask 022

# Flags are read at the first configure only, so configure afresh.
cmake --preset package --fresh "$@" >/dev/null
cmake --build --preset package
cpack --preset package
