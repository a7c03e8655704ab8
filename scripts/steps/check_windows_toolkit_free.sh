#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Fails when a window of ui/windows/ speaks a toolkit's own language: a Qt
# header or a binding's header included, a Qt type, macro or function
# named. The windows see the toolkit's own types and operations alone
# (ui/toolkit/*.h), so that each binding builds them unchanged. (Their
# build has no Qt headers within reach either; this says which line.)
#   scripts/steps/check_windows_toolkit_free.sh [GIT_WORK_TREE]   (default: the source tree)
set -u
cd "${1:-$(dirname "$0")/../..}"
status=0
if git grep --untracked -n -E '#[[:space:]]*include[[:space:]]*[<"](Q|qt)|#[[:space:]]*include[[:space:]]*"ui/toolkit/[a-z_]+/' \
    -- 'ui/windows/*.h' 'ui/windows/*.cpp'; then
    echo "FAIL: a window includes a toolkit's header (above); it includes ui/toolkit/*.h alone"
    status=1
fi
if git grep --untracked -n -E '\bQ[A-Z][A-Za-z0-9]*\b|\bQ_[A-Z_]+\b|\bQt::|\bq(App|Debug|Warning|Critical|Fatal|Printable|object_cast|_check_ptr)\b|\bq[A-Z][A-Za-z]*\(' \
    -- 'ui/windows/*.h' 'ui/windows/*.cpp' 'ui/windows/CMakeLists.txt'; then
    echo "FAIL: a window names a Qt type, macro or function (above); it uses the toolkit's own (ui/toolkit/*.h)"
    status=1
fi
if git grep --untracked -n -E 'Qt6::|qt_add_|toolkit_qt|AUTOMOC' -- 'ui/windows/CMakeLists.txt'; then
    echo "FAIL: the windows' build links a binding or Qt (above); it links the toolkit's interface alone"
    status=1
fi
[ $status -eq 0 ] && echo "PASS: the windows speak the toolkit's own types and operations alone"
exit $status
