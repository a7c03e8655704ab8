#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Installs the Debian packages the build and the tests need, and only those
# that are missing: a second run installs nothing. Further packages may be
# named as arguments.
set -eu

# Build and tests; dpkg-dev and file let CPack compute the package's
# dependencies; the validators check the desktop integration files, lintian
# the package, mandoc the manual page, and devscripts has hardening-check;
# a virtual X server, its tools and a window manager show a real window to
# the desktop test; patchelf makes a broken platform plugin for the start-up
# test, and locales has the sources of a decimal-comma locale for the
# reading tests.
packages="cmake ninja-build g++ qt6-base-dev libgtest-dev fonts-dejavu-core locales
          dpkg-dev file desktop-file-utils appstream mandoc lintian devscripts
          xvfb xauth x11-utils openbox wmctrl patchelf $*"

missing=""
for package in $packages; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
echo "Installing:$missing"
$sudo apt-get update -q
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
