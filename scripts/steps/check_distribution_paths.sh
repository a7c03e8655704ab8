#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Fails when a test, a script or the build's CMake code names a path of one
# distribution's layout: such a path holds there alone (Fedora's Qt is under
# /usr/lib64/qt6, its locale sources come from glibc-locale-source), while
# qtpaths and localedef say where those files are on any.
#   scripts/steps/check_distribution_paths.sh [GIT_WORK_TREE]   (default: the source tree)
set -u
cd "${1:-$(dirname "$0")/../..}"
if git grep -n -E 'qt6/(plugins|bin)|/usr/lib/[a-z0-9_]+-linux-gnu|i18n/locales' -- tests scripts cmake \
    ':!scripts/lint.sh' ':!scripts/steps/check_distribution_paths.sh'; then
    echo "FAIL: a path of one distribution's layout (above); ask qtpaths --query or localedef --help instead"
    exit 1
fi
echo "PASS: no path of one distribution's layout in tests, scripts or cmake"
