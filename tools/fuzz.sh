#!/usr/bin/env bash
# usage: tools/fuzz.sh [SECONDS [TARGET...]]
# Fuzzes each reader of outside bytes for that long (5 by default), JOBS of them at a time. Every run starts
# from the seeds alone and with the same random SEED. See docs/testing.md.
set -euo pipefail
cd "$(dirname "$0")/.."

export seconds=${1:-5} fuzzer=build-fuzz/fuzzer
tools/build.sh fuzz fuzzer

fuzz() {
    local folder=build-fuzz/runs/$1 status=0
    rm -rf "$folder"
    mkdir -p "$folder/corpus"
    # The games' data folders, which a finding would leave behind. In memory, they keep the saves cheap.
    local scratch
    scratch=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
    TMPDIR=$scratch UBSAN_OPTIONS=print_stacktrace=1 "$fuzzer" --target="$1" --write-seeds="$folder/corpus" \
        -seed="${SEED:-1}" -max_total_time="$seconds" -reload=0 -timeout=120 -print_funcs=0 \
        -artifact_prefix="$folder/" "$folder/corpus" >"$folder/log" 2>&1 || status=$?
    rm -rf "$scratch"

    if ((status == 0)); then
        awk -v name="$1" '$2 == "DONE" { printf "%-20s %10d runs %7d edges\n", name, substr($1, 2), $4 }' "$folder/log"
    else
        echo "$1 FAILED:"
        grep -v '^#[0-9]' "$folder/log" | tail -n 100
        return 1
    fi
}
export -f fuzz

targets=${*:2}
xargs -n 1 -P "${JOBS:-$(nproc)}" bash -c 'fuzz "$0"' <<<"${targets:-$("$fuzzer" --list)}"
