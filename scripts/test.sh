#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Installs what is missing, then runs every check headless:
#  - builds and runs the test suite twice: a normal build, and one under
#    AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer;
#  - what Orca, the screen reader, speaks in both relation windows
#    (scripts/check_speech.sh);
#  - static analysis (scripts/lint.sh);
#  - each fuzz target for 30 seconds (scripts/fuzz.sh);
#  - the Debian package: reproducible, hardened, lintian-clean
#    (scripts/check_package.sh);
#  - the source release: unpacked elsewhere, it builds and passes its tests
#    as a Debian package build does, offline and headless
#    (scripts/check_release.sh);
#  - the same in clean chroots, as a user other than root: Debian 13 with
#    every test's tools, listened to with Debian 13's Orca too, and Debian 12
#    with the build dependencies alone, the tests that need more skipped
#    (scripts/check_distributions.sh).
# Fails if any of them fails.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh clang libclang-rt-14-dev clang-tidy cppcheck
export QT_QPA_PLATFORM=offscreen

status=0
for preset in default sanitize; do
    echo "=== $preset build"
    if cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset"; then
        ctest --preset "$preset" || status=1
        # Every test's tools are installed here: none may be skipped.
        scripts/check_skipped_tests.sh "build/$preset" --every-tool || status=1
    else
        status=1
    fi
done

echo "=== speech"
scripts/check_speech.sh build/default/app/slopometer || status=1

echo "=== static analysis"
scripts/lint.sh || status=1

echo "=== fuzzing"
scripts/fuzz.sh 30 || status=1

echo "=== Debian package"
scripts/check_package.sh || status=1

echo "=== source release"
scripts/check_release.sh || status=1

echo "=== Debian 13 chroot, speech with its Orca"
scripts/check_distributions.sh --debian 13 --speech || status=1
echo "=== Debian 12 chroot, build dependencies only"
scripts/check_distributions.sh --debian 12 --build-only || status=1

[ $status -eq 0 ] && echo "=== all checks passed" || echo "=== FAILED"
exit $status
