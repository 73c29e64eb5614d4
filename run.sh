#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Flags go to the game: see ./run.sh --help.
set -euo pipefail
root=$(dirname "$0")

build() { "$root/tools/build.sh" release "$1" >&2; }

program=pinloop
if ! build $program; then
    # A faulty level stops the game's build, and the editor is where it is mended.
    [[ " $* " == *" --editor "* ]] || exit 1
    program=pinloop_editor
    build $program
fi
exec "$root/build/$program" "$@"
