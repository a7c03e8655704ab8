#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# The one reader of scripts/needs.txt, for the scripts and for the build:
#   needs.sh packages GROUP...  the packages listed for those groups, in the
#                               list's order, on one line
#   needs.sh package-of NAME    the package that has NAME, one of the names
#                               the tests look for; fails when none has it
# An entry is a line that begins with neither '#' nor a space:
#   PACKAGE  GROUP  [NAME...]
set -eu
list=$(dirname "$0")/../needs.txt
query=${1:-}
[ $# -gt 0 ] && shift
case $query in
packages)
    for group in "$@"; do
        awk -v group="$group" '/^[^# ]/ && $2 == group { print $1 }' "$list"
    done | tr '\n' ' ' | sed 's/ $//'
    echo
    ;;
package-of)
    [ $# -eq 1 ] || { echo "usage: $0 package-of NAME" >&2; exit 2; }
    awk -v name="$1" '
        /^[^# ]/ { for (i = 3; i <= NF; i++) if ($i == name) { print $1; found = 1; exit } }
        END { exit !found }' "$list"
    ;;
*)
    echo "usage: $0 packages GROUP... | package-of NAME" >&2
    exit 2
    ;;
esac
