#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Flags go to the game: see ./run.sh --help.
set -euo pipefail
root=$(dirname "$0")

"$root/tools/build.sh" release pinloop >&2
exec "$root/build/pinloop" "$@"
