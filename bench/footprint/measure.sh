#!/usr/bin/env bash
# Start-up time, memory and idle CPU of the real game beside a bare SDL2 window, under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/../.."

if [[ -z ${PINLOOP_UNDER_XVFB-} ]]; then
    tools/build.sh release pinloop bare_window first_frame >&2
    PINLOOP_UNDER_XVFB=1 exec xvfb-run -a -s '-screen 0 1280x1024x24 -noreset' bench/footprint/measure.sh
fi

readonly runs=11 idle_seconds=10
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
sqlite3 "$data/prefs.db" "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);
                          INSERT INTO prefs VALUES('TOS_Agreed', 'yes'), ('mostrun0', 12);"

milliseconds_to_first_frame() {
    local start=${EPOCHREALTIME//[.,]/} line
    exec {output}< <(exec "$@" 2>&1)
    local pid=$!
    while read -r -u "$output" line && [[ $line != 'first frame' ]]; do :; done
    [[ $line == 'first frame' ]] || { echo "$1 drew no frame" >&2; return 1; }
    echo $(((${EPOCHREALTIME//[.,]/} - start) / 1000))
    kill "$pid" 2>/dev/null || true
    cat <&"$output" >/dev/null
}

median_start() {
    for ((run = 0; run < runs; ++run)); do milliseconds_to_first_frame "$@"; done | sort -n | sed -n "$((runs / 2 + 1))p"
}

cpu_nanoseconds() { awk '{ sum += $1 } END { printf "%.0f", sum }' /proc/"$1"/task/*/schedstat; }

percent_of_a_core() {
    local before
    before=$(cpu_nanoseconds "$1")
    sleep "$idle_seconds"
    awk "BEGIN { printf \"%.2f\", ($(cpu_nanoseconds "$1") - $before) / ($idle_seconds * 1e7) }"
}

megabytes() { awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' /proc/"$1"/status; }

echo "first frame: bare $(median_start build/bare_window) ms, play screen $(median_start build/first_frame "$data") ms"

build/bare_window 2>/dev/null &
bare=$!
sleep 1
echo "bare window: $(percent_of_a_core $bare)% of a core, $(megabytes $bare) MB"
kill $bare

build/pinloop --data-dir "$data" --size 540x960 2>/dev/null &
game=$!
sleep 5
echo "still play screen: $(percent_of_a_core $game)% of a core, $(megabytes $game) MB"
xdotool search --name '^Pinloop$' windowunmap
sleep 1
echo "minimised: $(percent_of_a_core $game)% of a core"
kill $game
wait
