#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests, and runs them. Flags go to ctest.
set -euo pipefail
cd "$(dirname "$0")"

tools/build.sh release all tests
ctest --test-dir build --output-on-failure --no-tests=error --parallel "$(nproc)" "$@"
