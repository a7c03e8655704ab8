#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Installs what is missing, then runs the checks headless:
#
#   scripts/test.sh           every check, as CI runs it
#   scripts/test.sh --quick   while working: both builds' tests, and static analysis
#
# The quick tier:
#  - builds and runs the test suite twice: a normal build, and one under
#    AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer; every
#    test's tools are installed here, so a skipped test fails the run;
#  - the number core's tests built to WebAssembly and run under node
#    (scripts/steps/check_wasm_core.sh);
#  - the program built for a browser (scripts/web.sh) and its behaviour
#    and accessibility tests in Chromium and Firefox ESR (tests/web/run.sh);
#  - static analysis (scripts/lint.sh).
# The full command adds:
#  - the set-up's patience with another installation holding apt's or
#    dpkg's lock (scripts/steps/check_apt_lock_wait.sh);
#  - what Orca, the screen reader, speaks in both relation windows, and what
#    a braille display of 40 and of 20 cells shows (scripts/check_speech.sh);
#  - what Orca speaks of the page in Firefox ESR and in Chromium, each
#    browser's known limitations stated (scripts/check_web_speech.sh);
#  - each fuzz target for 30 seconds (scripts/fuzz.sh);
#  - the release as a Debian maintainer checks it, with Debian's own tools
#    (scripts/check_release.sh): sbuild on Debian 12 (nocheck) and 13 (every
#    test), blhc, lintian, the autopkgtests on Debian 13 (the installed
#    program listened to with Debian 13's Orca, on X11 and on GNOME's
#    Wayland session) and reprotest.
# Fails if any of them fails.
set -eu
cd "$(dirname "$0")/.."
quick=no
case ${1:-} in
    --quick) quick=yes ;;
    "") ;;
    *) echo "usage: $0 [--quick]" >&2; exit 2 ;;
esac
started=$(date +%s)
# Each section's header says when it began, and the last line how long the
# whole took, from the set-up on.
section() {
    elapsed=$(($(date +%s) - started))
    echo "=== $1 (at $((elapsed / 60))m$((elapsed % 60))s)"
}
scripts/steps/setup.sh lint fuzz
export QT_QPA_PLATFORM=offscreen

status=0
# The sanitizer build's folder has a space in its path: a build or a test
# that quotes a path wrongly fails there (sbuild cannot build in such a path).
for preset in default sanitize; do
    section "$preset build"
    binary_dir=build/default
    [ "$preset" = default ] || binary_dir="build/sanitize with space"
    if cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset"; then
        ctest --preset "$preset" || status=1
        scripts/steps/check_skipped_tests.sh "$binary_dir" --every-tool || status=1
    else
        status=1
    fi
done

section "the number core on WebAssembly"
scripts/steps/check_wasm_core.sh || status=1

section "the program in a browser"
tests/web/run.sh || status=1

section "static analysis"
scripts/lint.sh || status=1

if [ $quick = no ]; then
    section "set-up waits for another installation's lock"
    scripts/steps/check_apt_lock_wait.sh || status=1

    section "speech"
    scripts/check_speech.sh build/default/app/slopometer || status=1

    section "speech in a browser"
    scripts/check_web_speech.sh || status=1

    section "low vision: the desktop's text size, high contrast and dark style on GNOME"
    scripts/check_appearance.sh build/default/app/slopometer || status=1

    section "fuzzing"
    scripts/fuzz.sh 30 || status=1

    section "the release, with Debian's tools"
    scripts/check_release.sh || status=1
fi

[ $status -eq 0 ] && section "all checks passed" || section "FAILED"
exit $status
