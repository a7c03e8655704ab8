#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Installs the build into a scratch prefix with `cmake --install`, as a
# distribution's package build does (or takes a package's installed tree),
# and checks what lands there:
#  - no file that only the Debian package carries (share/doc);
#  - the desktop entry is valid, and its Icon= names an icon installed in
#    the hicolor theme at every size drawn, and scalable;
#  - appstreamcli validates the installed tree: the metadata, and the
#    desktop entry its launchable names;
#  - mandoc finds nothing to remark on in the installed manual page.
# Usage: check_installed_tree.sh BUILD_DIR
#        check_installed_tree.sh --installed PREFIX   (the tree a package installed there)
set -u
failed=0
fail() { echo "FAIL: $*"; failed=1; }
if [ "$1" = --installed ]; then
    prefix=$2
else
    prefix=$(mktemp -d)
    trap 'rm -rf "$prefix"' EXIT
    cmake --install "$1" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
    [ -e "$prefix/share/doc" ] && fail "installed Debian-only files: $(find "$prefix/share/doc" -type f)"
fi

entry=$(find "$prefix/share/applications" -name 'org.slopometer.*.desktop')
[ "$(echo "$entry" | wc -l)" -eq 1 ] || fail "expected one desktop entry, found: $entry"
desktop-file-validate "$entry" || fail "desktop-file-validate $entry"
icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 16 22 24 32 48 64 128 256; do
    [ -f "$prefix/share/icons/hicolor/${size}x$size/apps/$icon.png" ] || fail "no $size x $size icon named $icon"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon named $icon"

"$(dirname "$0")/validate_appstream.sh" validate-tree "$prefix" || fail "appstreamcli validate-tree"

mandoc -T lint -W style "$prefix/share/man/man1/slopometer.1.gz" || fail "mandoc finds remarks in the manual page"

[ $failed -eq 0 ] && echo "PASS: the installed tree"
exit $failed
