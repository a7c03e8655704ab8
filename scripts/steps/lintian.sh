#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# lintian, Debian's package checker, on the source package and on the
# packages sbuild built, with every tag it has, pedantic and experimental
# ones too: any tag not overridden fails. The overrides in debian/ each say
# why (no web site: no homepage, watch file or upstream metadata; not
# uploaded to Debian: no bug for the first upload to close). The .changes of
# a test build is left out: it names the suite it was built in.
#
#   scripts/steps/lintian.sh DSC BUILT
set -eu
dsc=$1 built=$2
echo "lintian $(lintian --version | sed 's/^Lintian v//')"
findings=$(mktemp)
trap 'rm -f "$findings"' EXIT
status=0
lintian --pedantic --display-info --display-experimental --tag-display-limit 0 \
    --fail-on error,warning,info,pedantic,experimental \
    "$dsc" "$built"/slopometer_*.deb "$built"/slopometer-dbgsym_*.deb >"$findings" 2>&1 || status=$?
# As root lintian warns that it need not be: it only reads the packages.
grep -v '^running with root privileges is not recommended!$' "$findings" || true
[ $status -eq 0 ] || { echo "FAIL: lintian has the findings above (exit status $status)"; exit 1; }
echo "PASS: lintian: nothing beyond the overrides in debian/"
