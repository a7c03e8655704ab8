#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# docs/packaging.md tells a distribution what to install in three apt-get
# lines, "# to build", "# for every test" and "# to build the page": they
# must list the packages of the build, tests and page groups of
# scripts/needs.txt, in its order.
# Usage: check_needs_list.sh SOURCE_DIR
set -u
cd "$1" || exit 1
. scripts/lib/common.sh
failed=0
for pair in "build:to build" "tests:for every test" "page:to build the page"; do
    group=${pair%%:*}
    comment=${pair#*:}
    listed=$(packages_for "$group")
    readme=$(sed -n -E "s/^apt-get install (.*[^ ]) +# $comment\$/\\1/p" docs/packaging.md)
    if [ "$listed" = "$readme" ]; then
        echo "PASS: docs/packaging.md's \"# $comment\" line: $readme"
    else
        echo "FAIL: docs/packaging.md's \"# $comment\" line lists \"$readme\"; scripts/needs.txt's $group group is \"$listed\""
        failed=1
    fi
done
exit $failed
