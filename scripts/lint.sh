#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Static analysis: clang-tidy (.clang-tidy: bugprone, performance, modernize,
# readability) over the program's and the fuzzers' sources, the browser's
# binding and page among them, and cppcheck over every source, tests
# included. Any finding fails the command.
set -eu
cd "$(dirname "$0")/.."
. scripts/lib/common.sh
scripts/steps/setup.sh lint web
# The compile commands of the builds tell clang-tidy how each file is built.
step "configuring for the compile commands"
cmake --preset default >/dev/null
cmake --preset fuzz >/dev/null
cmake --preset web >/dev/null
step "the findings above"

status=0
echo "clang-tidy: program sources"
# Those this Qt builds: of the two ways to announce, the build leaves out the
# one for the other Qt versions (a build with Qt 6.8 analyses it).
git ls-files -co --exclude-standard 'geometry/*.cpp' 'ui/*.cpp' 'app/*.cpp' \
    | while read -r file; do
        grep -q "\"file\": \"$PWD/$file\"" build/default/compile_commands.json && echo "$file"
    done \
    | xargs -P 2 -n 2 clang-tidy -p build/default --quiet || status=1
echo "clang-tidy: fuzz targets"
git ls-files -co --exclude-standard 'fuzz/*.cpp' | xargs -P 2 -n 2 clang-tidy -p build/fuzz --quiet || status=1

echo "clang-tidy: the browser's binding and page"
# Built by em++, which clang-tidy does not know as a driver: it is told
# emscripten's target and the C and C++ headers of its sysroot, which the
# web preset's configure puts in the build's own cache.
sysroot=$PWD/build/emscripten-cache/sysroot
git ls-files -co --exclude-standard 'ui/toolkit/web/*.cpp' 'app/web/*.cpp' \
    | xargs -P 2 -n 2 clang-tidy -p build/web-cmake --quiet --extra-arg-before=--target=wasm32-unknown-emscripten \
        --extra-arg=-nostdinc++ --extra-arg=-isystem"$sysroot/include/compat" \
        --extra-arg=-isystem"$sysroot/include/c++/v1" --extra-arg=-isystem"$sysroot/include" \
        --extra-arg=-D__EMSCRIPTEN__ || status=1

echo "cppcheck: all sources"
# The npm packages the browser tests install are no sources of ours;
# emscripten.cfg says what emscripten's JavaScript-in-C++ macros are.
cppcheck --enable=warning,style,performance,portability --std=c++20 --library=qt --library=googletest \
    --library=scripts/lint/emscripten.cfg --error-exitcode=1 --inline-suppr --quiet --suppress=missingIncludeSystem \
    -i tests/web/node_modules \
    -I . -I tests/support geometry ui app fuzz bench tests || status=1

echo "seam: the windows speak the toolkit's own types and operations alone"
scripts/steps/check_windows_toolkit_free.sh || status=1

echo "paths: tests and scripts ask where Qt's and glibc's files are"
scripts/steps/check_distribution_paths.sh || status=1

if [ $status -eq 0 ]; then echo "lint: clean"; else echo "lint: FAILED"; fi
exit $status
