#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Builds the program for a browser (scripts/web.sh) and runs its tests in
# Chromium (node's test runner, puppeteer-core and axe-core as
# package-lock.json pins them), from the single file on disk. Fails when the
# build or a test fails.
#   tests/web/run.sh
set -eu
cd "$(dirname "$0")/../.."
. scripts/lib/common.sh

scripts/web.sh
step "installing the tests' npm packages"
if ! command -v npm >/dev/null 2>&1; then
    echo "tests/web/run.sh: npm is missing (Debian's npm package, or the one that comes with nodejs)"
    exit 1
fi
(cd tests/web && run_logged ../../build/web-npm.log 20 npm ci --no-audit --no-fund)
step "running the tests in Chromium"
cd tests/web
node --test
