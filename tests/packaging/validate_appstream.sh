#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Validates AppStream metadata with appstreamcli, pedantic hints shown, and
# fails on every error and warning but one the metadata has on purpose:
#  - url-homepage-missing (a warning since AppStream 1.0): the program has
#    no web site, and its metadata invents none.
# Informational and pedantic findings are shown and do not fail, as
# appstreamcli itself decides. Among them, on both AppStream 0.16 and 1.0:
# cid-contains-uppercase-letter, for org.slopometer.Slopometer, which is
# also the name of the installed desktop entry and icon: renaming it would
# orphan every launcher a user has pinned. On AppStream 0.16 (Debian 12)
# only: unknown-tag developer, an info, for the <developer> element that
# AppStream 1.0 asks for in place of <developer_name>.
# Usage: validate_appstream.sh validate FILE | validate-tree PREFIX
set -u
accepted='url-homepage-missing'
report=$(appstreamcli "$1" --no-net --pedantic "$2" 2>&1)
status=$?
# One finding a line, indented by validate-tree: "W: component:line: tag ..."
findings=$(echo "$report" | grep -E '^ *[EWIP]: ')
failing=$(echo "$findings" | grep -E '^ *[EW]: ' | grep -v -E "^ *[EW]: [^ ]*: ($accepted)( |\$)")
if [ -n "$failing" ]; then
    echo "$report"
    echo "FAIL: appstreamcli $1 $2: errors or warnings:"
    echo "$failing"
    exit 1
fi
if [ $status -ne 0 ] && [ -z "$findings" ]; then
    echo "$report"
    echo "FAIL: appstreamcli $1 $2 failed (status $status) and reported no finding"
    exit 1
fi
# appstreamcli's own verdict counts the accepted warning as a failure; the
# findings are shown without it, and the accepted one said to be so.
echo "$findings" | grep -E '^ *[IP]: '
echo "$findings" | grep -E "^ *W: [^ ]*: ($accepted)( |\$)" | sed 's/^ */accepted: /; s/$/ (the program has no web site, and its metadata invents none)/'
echo "PASS: appstreamcli $1 $2: no error, and no warning but those accepted ($accepted)"
