#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Checks the Debian package as a distribution would audit it:
#  - it is reproducible: built twice by scripts/package.sh from two clones
#    of the committed tree, in different folders, one after the other, with
#    umask 022 and 002, different time zones and locales, the two .deb files
#    are identical byte for byte;
#  - its binary is hardened (hardening-check: PIE, stack protector,
#    fortified functions, RELRO, BIND_NOW);
#  - lintian, pedantic and with its informational tags, finds no hardening
#    tag and no unneeded section, and no error or warning at all.
# Prints the two checksums. Fails if any check fails.
set -eu
cd "$(dirname "$0")/.."
. scripts/lib/common.sh
scripts/steps/setup.sh
scratch=$(mktemp -d)
at_exit 'rm -rf "$scratch"'

build() { # folder, umask, time zone, locale
    step "the package build in $1 (umask $2, TZ=$3, LC_ALL=$4)"
    git clone --quiet . "$scratch/$1"
    # shellcheck disable=SC2016 # expanded by the inner shell
    run_logged "$scratch/$1.log" 60 sh -c 'cd "$1" && umask "$2" && TZ=$3 LC_ALL=$4 exec scripts/package.sh' \
        sh "$scratch/$1" "$2" "$3" "$4"
}
build first 022 UTC C.UTF-8
build "second/elsewhere" 002 Pacific/Auckland en_US.UTF-8
step "comparing the two packages"
first=$(ls "$scratch"/first/build/package/slopometer_*.deb)
second=$(ls "$scratch"/second/elsewhere/build/package/slopometer_*.deb)
sha256sum "$first" "$second"

status=0
if cmp -s "$first" "$second"; then
    echo "PASS: the two builds made the same package"
else
    echo "FAIL: the two builds differ:"
    cmp "$first" "$second" || true
    status=1
fi

step "checking the package's hardening and lintian's findings"
dpkg-deb -x "$first" "$scratch/unpacked"
hardening=$(hardening-check "$scratch/unpacked/usr/bin/slopometer" || true) # it fails on features Debian 12 lacks
echo "$hardening"
for feature in "Position Independent Executable" "Stack protected" "Fortify Source functions" \
    "Read-only relocations" "Immediate binding"; do
    echo "$hardening" | grep -q "^ $feature: yes" || { echo "FAIL: $feature"; status=1; }
done

findings=$(lintian --pedantic --display-info "$first" 2>&1 | grep -v 'running with root privileges' || true)
[ -z "$findings" ] || echo "$findings"
if echo "$findings" | grep -E '^[EW]: |hardening-|binary-has-unneeded-section'; then
    echo "FAIL: lintian findings above"
    status=1
fi
[ $status -eq 0 ] && echo "PASS: hardened and lintian-clean"
step "the checks above"
exit $status
