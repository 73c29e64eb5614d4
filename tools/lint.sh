#!/usr/bin/env bash
# usage: tools/lint.sh
# Fails on a badly formatted file, on a circle of headers and on any finding of clang-tidy, which runs JOBS
# files at a time.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install_packages.sh

echo "Formatting"
find src tools tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format --dry-run --Werror

# One "header included-header" pair to a line; tsort names the members of a circle and fails.
echo "Circles of headers"
{
    (cd src && grep -r --include='*.h' '^#include "' -- *) | tr -d '"' | sed 's/:#include//'
    grep -r --include='*.h' '^#include "' tools | tr -d '"' | sed -E 's|^(.*/)(.*):#include |\1\2 \1|'
} | tsort >/dev/null

# The compile commands name the precompiled headers, so those must exist. Nothing else has to be built.
echo "clang-tidy"
cmake --preset fuzz >/dev/null
ninja -C build-fuzz -t targets all | grep -o '^src/.*\.pch' | xargs ninja -C build-fuzz --quiet
find src tools -name '*.cpp' | xargs -n 1 -P "${JOBS:-$(nproc)}" clang-tidy -p build-fuzz --quiet 2>&1 |
    sed '/^[0-9]* warnings\? generated\.$/d'
