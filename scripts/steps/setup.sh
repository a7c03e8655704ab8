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
packages=$(packages_for build tests project "$@" | tr ' ' '\n' | sort -u)

missing=""
for package in $packages; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done
[ -z "$missing" ] && exit 0

step "installing:$missing"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
echo "Installing:$missing"
$sudo apt-get update -q
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
