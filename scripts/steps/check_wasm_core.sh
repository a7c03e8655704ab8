#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# The number core and its tests built to WebAssembly with Debian's
# emscripten and run under node through CTest (the wasm preset, in
# build/wasm), where they must give what the desktop build gives, bit for
# bit. Prints CTest's summary; fails when a step or a test fails.
#
#   scripts/steps/check_wasm_core.sh
#
# emscripten builds its C and C++ libraries into the project's own cache
# (build/emscripten-cache, which the web preset shares) the first time, as
# the preset tells it: the one Debian ships is not writable by every build.
set -eu
cd "$(dirname "$0")/../.."
. scripts/lib/common.sh
scripts/steps/setup.sh web

mkdir -p build
step "configuring the wasm preset"
run_logged build/wasm-configure.log 30 cmake --preset wasm
step "building the number core and its tests to WebAssembly"
run_logged build/wasm-build.log 40 cmake --build --preset wasm
step "running the tests under node"
ctest --preset wasm
