#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# scripts/needs.txt, from which the set-up installs, and debian/, from which
# Debian's tools install, must name the same packages:
#  - Build-Depends without a profile: the build group, but for the
#    build-essential packages (g++), which Debian's builds always have;
#  - Build-Depends marked <!nocheck>: the tests group;
#  - Build-Depends-Indep, for slopometer-web: the page group;
#  - the speech autopkgtests' Depends: the program and the speech group
#    (speech-x11), and the wayland group too (speech-wayland and
#    speech-xwayland);
#  - the appearance autopkgtest's Depends: the program, and the appearance
#    group;
#  - the web-page autopkgtest's Depends: slopometer-web, and the web-page
#    group.
#
#   scripts/steps/check_debian_dependencies.sh [TREE]
#
# TREE is the source tree whose debian/ and scripts/needs.txt are compared:
# this one unless named (the checkers' test names a small one of its own).
set -eu
cd "${1:-$(dirname "$0")/../..}"

# A field of the stanza that has LINE, its continuation lines joined, as
# one package a line; a package's version and architecture qualifiers go.
field() { # file, a line of the stanza, the field
    awk -v RS= -v stanza="$2" -v name="$3" 'index("\n" $0 "\n", "\n" stanza "\n") {
        n = split($0, lines, "\n")
        for (i = 1; i <= n; i++) {
            if (index(lines[i], name ":") == 1) { on = 1; print substr(lines[i], length(name) + 2); continue }
            if (on && lines[i] ~ /^[ \t]/) { print lines[i]; continue }
            on = 0
        }
    }' "$1" | tr ',' '\n' | sed -e 's/^[ \t]*//' -e 's/[ \t]*$//' -e 's/ *[([].*[])]//' -e '/^$/d'
}
sorted() { tr ' ' '\n' | sed '/^$/d' | sort | tr '\n' ' ' | sed 's/ $//'; }

build_depends=$(field debian/control "Source: slopometer" Build-Depends)
failed=0
compare() { # what, debian's packages, needs.txt's packages
    if [ "$(echo "$2" | sorted)" = "$(echo "$3" | sorted)" ]; then
        echo "PASS: $1: $(echo "$2" | sorted)"
    else
        echo "FAIL: $1: debian/ names \"$(echo "$2" | sorted)\", scripts/needs.txt \"$(echo "$3" | sorted)\""
        failed=1
    fi
}
compare "Build-Depends" \
    "$(echo "$build_depends" | grep -v -e '<!nocheck>' -e '^debhelper-compat' | tr '\n' ' ')" \
    "$(scripts/lib/needs.sh packages build | tr ' ' '\n' | grep -v -x -e g++ | tr '\n' ' ')"
compare "Build-Depends <!nocheck>" \
    "$(echo "$build_depends" | sed -n 's/ *<!nocheck>$//p' | tr '\n' ' ')" \
    "$(scripts/lib/needs.sh packages tests)"
compare "Build-Depends-Indep" \
    "$(field debian/control "Source: slopometer" Build-Depends-Indep | tr '\n' ' ')" \
    "$(scripts/lib/needs.sh packages page)"
compare "the speech-x11 autopkgtest's Depends" \
    "$(field debian/tests/control "Features: test-name=speech-x11" Depends | tr '\n' ' ')" \
    "slopometer $(scripts/lib/needs.sh packages speech)"
for desktop in wayland xwayland; do
    compare "the speech-$desktop autopkgtest's Depends" \
        "$(field debian/tests/control "Features: test-name=speech-$desktop" Depends | tr '\n' ' ')" \
        "slopometer $(scripts/lib/needs.sh packages speech wayland)"
done
compare "the appearance autopkgtest's Depends" \
    "$(field debian/tests/control "Tests: appearance" Depends | tr '\n' ' ')" \
    "slopometer $(scripts/lib/needs.sh packages appearance)"
compare "the web-page autopkgtest's Depends" \
    "$(field debian/tests/control "Features: test-name=web-page" Depends | tr '\n' ' ')" \
    "slopometer-web $(scripts/lib/needs.sh packages web-page)"
exit $failed
