# shellcheck shell=bash
# Sourced by the end-to-end tests, whose argument is the built game. It runs them on a virtual display and plays
# with a real pointer. The automation server is only asked where things are and what has happened.
set -euo pipefail
shopt -s inherit_errexit

binary=$(realpath "${1:?usage: $0 BINARY}")

readonly patience_seconds=120
designs=$(dirname "$0")/../../resources
data=$(mktemp -d)
game='' port='' window='' display_server=''

clean_up() {
    if [[ -n $game ]]; then kill -KILL "$game" 2>/dev/null || true; fi
    if [[ -n $display_server ]]; then kill "$display_server" 2>/dev/null || true; fi
    rm -rf "$data"
}
trap clean_up EXIT

# Each script has a virtual display of its own. The server chooses a free number itself and says which once it
# is ready, so that scripts run side by side never race for one, nor reach another's display.
start_display() {
    local number=$data/display
    Xvfb -displayfd 3 -screen 0 800x1000x24 -nolisten tcp 3>"$number" 2>"$data/display.log" &
    display_server=$!
    local deadline=$((SECONDS + patience_seconds))
    until [[ -s $number ]]; do
        kill -0 "$display_server" 2>/dev/null || { cat "$data/display.log" >&2; exit 1; }
        ((SECONDS < deadline)) || { echo "FAILED: the virtual display did not start" >&2; exit 1; }
        sleep 0.05
    done
    export DISPLAY=:$(<"$number")
}
start_display

fail() {
    echo "FAILED: $*; the log ends:" >&2
    grep -v 'Process\.RVQ' "$data/game.log" | tail -n 40 >&2
    exit 1
}

# wait_for WHAT COMMAND...
wait_for() {
    local what=$1 deadline=$((SECONDS + patience_seconds))
    shift
    until "$@"; do
        kill -0 "$game" 2>/dev/null || fail "the game ended before $what"
        ((SECONDS < deadline)) || fail "timed out before $what"
        sleep 0.05
    done
}

# ask ACTION PARAMS [FILTER] prints the reply's value, and fails on an error reply.
ask() {
    curl --silent --noproxy '*' --max-time "$patience_seconds" "http://127.0.0.1:$port/action" \
        --data "{\"cmd\":\"action\",\"action\":\"$1\",\"params\":{$2}}" |
        jq --exit-status --raw-output --null-input "input? | select(.status == \"0\") | .value | ${3:-.}"
}
find_active() { ask FindElement "\"strategy\":\"xpath\",\"selector\":\"$1\"" .ELEMENT; }
property() { ask ElementReflection "\"elementId\":\"$1\",\"type\":\"property\",\"name\":\"$2\""; }
scene() { ask CallStatic "\"class\":\"Scene\",\"method\":\"$1\""; }
board() { property "$(find_active Board:Board)" "$1"; }

# gives TEXT COMMAND...
gives() { [[ $("${@:2}") == "$1" ]]; }
shows() { find_active "$1" >/dev/null; }
takes_touches() { gives False scene IsLocked && shows "$1" && ! shows "$1/curtain"; }

point_at() {
    local x y
    IFS='(,) ' read -r _ x y _ <<<"$(property "$1" screenPosition)"
    xdotool mousemove --window "$window" "${x%.*}" "${y%.*}"
}

server_is_up() {
    port=$(sed -n 's/.*Listening on URI: 127.0.0.1:\([0-9]*\).*/\1/p' "$data/game.log" 2>/dev/null)
    [[ -n $port ]]
}

window_is_up() { window=$(xdotool search --onlyvisible --name '^Pinloop$'); }

install_game() {
    sqlite3 "$data/prefs.db" "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);
        INSERT INTO prefs VALUES ('Profile.userLv', 67109888), ('TOS_Agreed', 'yes');"
    echo '{"automation.port": 0}' >"$data/settings.json"
}

# The port is read from the log, which must not name an earlier one.
launch_game() {
    rm -f "$data/game.log"
    LC_ALL=C SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=${sound_card:-null} \
        "$binary" --data-dir "$data" --settings "$data/settings.json" --size 360x640 &
    game=$!
}

start_game() {
    launch_game
    wait_for "the server listened" server_is_up
    wait_for "the window opened" window_is_up
}

quit_game() {
    kill -TERM "$game"
    wait "$game" || fail "the game quit with status $?"
    game=''
}

kill_game() {
    kill -KILL "$game"
    wait "$game" 2>/dev/null || (($? == 128 + 9)) || fail "the game had ended by itself"
    game=''
}

# stored SQL reads a copy of prefs.db, so that recovering the file itself is left to the game.
stored() {
    local copy
    copy=$(mktemp -d)
    cp "$data"/prefs.db* "$copy"
    sqlite3 "$copy/prefs.db" "$1"
    rm -r "$copy"
}
stored_levels() { stored "SELECT coalesce(sum(value), 0) FROM prefs WHERE key LIKE 'mostrun%'"; }

check_prefs_are_sound() {
    gives ok stored 'PRAGMA integrity_check' || fail "prefs.db is damaged"
    [[ ! -e $data/prefs.db.damaged ]] || fail "the game has moved prefs.db aside"
}

# Prints the ids of the board's dots in the order of the level's answer. A dot is named after its cell, and
# the board may have moved the whole figure, so cells are compared from the figure's corner.
dots_of_answer() {
    local id
    for id in $(ask FindElement '"strategy":"class name","selector":"DotController","multiple":true' \
        'map(.ELEMENT) | unique[]'); do
        echo "{\"id\": \"$id\", \"cell\": [$(property "$id" name)]}"
    done | jq --slurp --raw-output --slurpfile level "$designs/$(board packName)/level$1.txt" '
        def from_corner: transpose | map(min as $least | map(. - $least)) | transpose;
        . as $dots | (map(.cell) | from_corner) as $cells
        | [$level[0].x, $level[0].y] | transpose | from_corner[] as $cell
        | $dots[$cells | index([$cell])].id'
}

moved_past() { (($(board MoveCount) > $1)); }

draw_level() {
    local dots dot moves
    mapfile -t dots < <(dots_of_answer "$1")
    ((${#dots[@]} > 1)) || fail "level $1 has no dots"
    point_at "${dots[0]}"
    xdotool mousedown 1
    for dot in "${dots[@]:1}"; do
        moves=$(board MoveCount)
        point_at "$dot"
        wait_for "move $((moves + 1)) of level $1 was made" moved_past "$moves"
    done
    xdotool mouseup 1
}

press() {
    wait_for "$1 took touches" takes_touches "$1"
    wait_for "$1 showed $2" shows "$2"
    point_at "$(find_active "$2")"
    xdotool click 1
    wait_for "$1 closed" eval "! shows $1"
}

# The daily reward, which is offered after a clear, has no button that just closes it.
is_ready_for() {
    if gives DailyRewardPopup scene CurrentPopup; then ask ClosePopup '' >/dev/null; fi
    gives "$1" board levelIdx && gives False board clearCondition && takes_touches PlayScene
}

play_level() {
    wait_for "level $1 was ready" is_ready_for "$1"
    draw_level "$1"
    press ClearPopup btnClear
}
