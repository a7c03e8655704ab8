#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Checks the compile lines of a build (its compile_commands.json) for what a
# distribution's build must not do:
#  - treat warnings as errors (-Werror): the next compiler's new warning
#    would stop it;
#  - pass a flag of CPPFLAGS other than exactly once on every line.
#
#   scripts/steps/check_compile_lines.sh COMPILE_COMMANDS_JSON "CPPFLAGS"
set -eu
commands=$(grep '"command":' "$1")
cppflags=$2
[ -n "$commands" ] || { echo "FAIL: no compile lines in $1"; exit 1; }

failed=0
if echo "$commands" | awk '{ for (i = 1; i <= NF; i++) if ($i == "-Werror" || $i ~ /^-Werror[",]*$/) found = 1 } END { exit !found }'; then
    echo "FAIL: warnings are errors in a distribution's build (-Werror)"
    failed=1
fi
for flag in $cppflags; do
    if ! echo "$commands" | awk -v flag="$flag" '{ n = 0; for (i = 1; i <= NF; i++) if ($i == flag) n++; if (n != 1) bad = 1 } END { exit bad }'; then
        echo "FAIL: $flag (from CPPFLAGS) is not passed exactly once on every compile line"
        failed=1
    fi
done
[ $failed -eq 1 ] || echo "PASS: $(echo "$commands" | wc -l) compile lines: no -Werror, each flag of CPPFLAGS once"
exit $failed
