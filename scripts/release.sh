#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Makes the source release build/release/slopometer-<version>.tar.gz from
# the committed tree (HEAD): every tracked file under one top folder
# slopometer-<version>/, and nothing built. The same commit always gives
# the same file: git takes each entry's time from the commit.
set -eu
cd "$(dirname "$0")/.."
version=$(sed -n 's/^project(slopometer VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
mkdir -p build/release
git archive --format=tar.gz --prefix="slopometer-$version/" --output="build/release/slopometer-$version.tar.gz" HEAD
echo "build/release/slopometer-$version.tar.gz"
