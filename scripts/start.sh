#!/bin/sh
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# Installs what is missing, builds the program and starts it.
set -eu
cd "$(dirname "$0")/.."
scripts/steps/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default
exec build/default/app/slopometer
