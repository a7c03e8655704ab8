#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Run where a distribution's build is to run: fails unless it runs as a user
# other than root and without a network, as a build daemon builds (a build
# that downloads or writes as root would pass here and fail there).
set -u
failed=0
if [ "$(id -u)" -eq 0 ]; then
    echo "FAIL: the build would run as root"
    failed=1
fi
# A network namespace of its own holds the loopback interface alone, and no route.
interfaces=$(sed -n 's/^ *\([^ :]*\):.*/\1/p' /proc/net/dev | grep -v -x lo | tr '\n' ' ' | sed 's/ $//')
routes=$(tail -n +2 /proc/net/route | wc -l)
if [ -n "$interfaces" ] || [ "$routes" -ne 0 ]; then
    echo "FAIL: the build would have a network: interfaces ${interfaces:-none} besides lo, $routes IPv4 routes"
    failed=1
fi
[ $failed -eq 1 ] || echo "PASS: running as $(id -un), with no network"
exit $failed
