#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Installs the Debian packages that scripts/needs.txt lists for the build,
# every test and the project's own checks, and for the further groups named
# as arguments (lint, speech, ...), only those that are missing: a second
# run installs nothing.
#   scripts/steps/setup.sh [GROUP...]
set -eu
cd "$(dirname "$0")/../.."
. scripts/lib/common.sh
. scripts/lib/apt.sh
packages=$(packages_for build tests project "$@" | tr ' ' '\n' | sort -u)

missing=""
for package in $packages; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done
[ -z "$missing" ] && exit 0

step "installing:$missing"
echo "Installing:$missing"
apt_update
# shellcheck disable=SC2086
apt_install $missing
