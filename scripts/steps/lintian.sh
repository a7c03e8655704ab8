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
#   scripts/steps/lintian.sh DSC BUILT            this machine's lintian (Debian 12's)
#   scripts/steps/lintian.sh DSC BUILT SUITE      the lintian of SUITE (trixie, sid), in a
#                                                 fresh mmdebstrap of it, unprivileged
#
# The package is checked by Debian 12's lintian and by newer ones, and an
# override that one of them does not need is itself a finding there
# (unused-override). So a newer lintian is told to leave out, by name,
# what it says only because the package is kept right for Debian 12's:
#  - out-of-date-standards-version: Debian 12's lintian knows policy 4.6.2
#    as the newest, and warns of any later one (newer-standards-version);
#  - appstream-metadata-validation-failed: AppStream 1.0 warns that the
#    metadata names no homepage (url-homepage-missing), which the program
#    does not have. So that the tag hides nothing else, AppStream 1.0
#    validates the installed metadata in the same root first, through
#    tests/packaging/validate_appstream.sh, which accepts that one warning
#    and fails on any other.
# Unstable's lintian (2.143) says three more, pedantic ones, for the same
# reason, and is told to leave them out too:
#  - package-uses-old-debhelper-compat-version: compat 14 is not stable in
#    Debian 12's debhelper;
#  - redundant-priority-optional-field and
#    redundant-rules-requires-root-no-field: dpkg assumes both only from
#    Debian 13 on; Debian 12's dpkg takes Rules-Requires-Root to be
#    binary-targets where it is not written.
set -eu
cd "$(dirname "$0")/../.."
. scripts/lib/common.sh
dsc=$1 built=$2 suite=${3:-}
files="$dsc $(dirname "$dsc")/*.orig.tar.* $(dirname "$dsc")/*.debian.tar.* $built/slopometer_*.deb $built/slopometer-dbgsym_*.deb"
files="$files $built/slopometer-web_*.deb"
options="--pedantic --display-info --display-experimental --tag-display-limit 0 --fail-on error,warning,info,pedantic,experimental"
findings=$(mktemp)
at_exit 'rm -f "$findings"'
status=0
if [ -z "$suite" ]; then
    echo "lintian $(lintian --version | sed 's/^Lintian v//')"
    # shellcheck disable=SC2086 # options and files are words
    lintian $options "$dsc" "$built"/slopometer_*.deb "$built"/slopometer-dbgsym_*.deb "$built"/slopometer-web_*.deb \
        >"$findings" 2>&1 || status=$?
else
    . scripts/lib/debian_tools.sh
    [ "$(id -u)" -ne 0 ] || prepare_builder
    scratch=$(mktemp -d)
    at_exit 'rm -rf "$scratch"'
    mkdir "$scratch/in"
    # shellcheck disable=SC2086 # files are words
    cp $files tests/packaging/validate_appstream.sh "$scratch/in/"
    chown -R "$builder:" "$scratch" 2>/dev/null || true
    suppressed=out-of-date-standards-version,appstream-metadata-validation-failed
    [ "$suite" != sid ] || suppressed=$suppressed,package-uses-old-debhelper-compat-version,redundant-priority-optional-field,redundant-rules-requires-root-no-field
    validity= # as for the tarballs (scripts/lib/debian_tools.sh)
    [ "$suite" != sid ] || validity='Acquire::Check-Valid-Until "false"'
    # shellcheck disable=SC2016 # $1 is the root, for mmdebstrap's hooks
    as_builder mmdebstrap --quiet --mode=unshare --variant=apt --include=lintian,appstream \
        ${validity:+--aptopt="$validity"} "$suite" /dev/null \
        --customize-hook="copy-in $scratch/in /" \
        --customize-hook='chroot "$1" sh -c "cd /in && dpkg-deb -x slopometer_*_amd64.deb tree &&
            echo \"lintian \$(lintian --version | sed s/^Lintian.v//)\" >findings &&
            sh validate_appstream.sh validate-tree tree/usr >>findings 2>&1 && echo 0 >status || echo 1 >status"' \
        --customize-hook="chroot \"\$1\" sh -c 'cd /in && lintian $options --suppress-tags $suppressed \
            *.dsc slopometer_*.deb slopometer-dbgsym_*.deb slopometer-web_*.deb >>findings 2>&1 || echo \$? >>status'" \
        --customize-hook="copy-out /in/findings /in/status $scratch" >"$scratch/mmdebstrap.log" 2>&1 \
        || { cat "$scratch/mmdebstrap.log"; echo "FAIL: no $suite root for its lintian"; exit 1; }
    grep -v -x 0 "$scratch/status" >/dev/null && status=1
    cat "$scratch/findings" >"$findings"
    echo "left out on $suite, as said in ${0##*/}: $suppressed"
fi
# As root lintian warns that it need not be: it only reads the packages.
grep -v '^running with root privileges is not recommended!$' "$findings" || true
[ $status -eq 0 ] || { echo "FAIL: lintian${suite:+ of $suite} has the findings above"; exit 1; }
echo "PASS: lintian${suite:+ of $suite}: nothing beyond the overrides in debian/"
