#!/usr/bin/env bash
# usage: tools/build.sh PRESET TARGET...
# Installs what is missing and builds the targets. CMakePresets.json lists the presets.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
folder=build-$preset
[[ $preset == release ]] && folder=build

tools/install_packages.sh
[[ -f $folder/build.ninja ]] || cmake --preset "$preset"
cmake --build "$folder" --target "$@"
