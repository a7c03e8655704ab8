#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# blhc, Debian's build log hardening check, on a package's build log: every
# compile and link line must carry Debian's hardening flags.
#
#   scripts/steps/blhc.sh LOG
#
# One rule, by name: cmake_automoc_macro_probe. For AUTOMOC, CMake asks the
# compiler for its predefined macros (c++ ... -dM -E -c CMakeCXXCompilerABI.cpp,
# without -c from CMake 4): preprocessing alone, which makes no object, and
# which blhc 0.13 takes for a compile line without CPPFLAGS
# (-D_FORTIFY_SOURCE=2), as it is on Debian 13 and unstable, whose CMake
# writes the command into the log.
set -eu
log=$1
cmake_automoc_macro_probe='.* -dM -E (-c )?/usr/share/cmake-[0-9.]+/Modules/CMakeCXXCompilerABI\.cpp .*'
status=0
blhc --ignore-line "$cmake_automoc_macro_probe" "$log" || status=$?
[ $status -eq 0 ] || { echo "FAIL: blhc: hardening flags missing in $(basename "$log") (above; exit status $status)"; exit 1; }
echo "PASS: blhc: every compile and link line of $(basename "$log") is hardened (the one rule: cmake_automoc_macro_probe)"
