#!/usr/bin/env bash
# Kills the built game at random moments of play. It must start again each time, with all that it had saved.
# Usage: [PINLOOP_KILLS=N] [PINLOOP_KILL_SEED=N] kill_while_playing.sh BINARY
# shellcheck source=game.sh
source "$(dirname "$0")/game.sh"

readonly kills=${PINLOOP_KILLS:-3} levels_per_pack=30
RANDOM=${PINLOOP_KILL_SEED:-1}
cleared=0 level=1

# kill_within MILLISECONDS COMMAND... kills the game while the command runs.
kill_within() {
    local delay=$((RANDOM % $1))
    ("${@:2}") >/dev/null 2>&1 &
    local player=$!
    sleep "${delay}e-3"
    kill_game
    # It notices by itself that the game has gone.
    wait "$player" || true
    xdotool mouseup 1
}

resume() {
    start_game
    level=$((cleared % levels_per_pack + 1))
    wait_for "level $level was resumed" is_ready_for "$level"
    gives "$cleared" ask CallStatic '"class":"Director","method":"GetClearCount"' ||
        fail "the game has not loaded its $cleared cleared levels"
}

kill_during_start() {
    launch_game
    kill_within 700 true
}

kill_during_stroke() {
    resume
    kill_within 1500 draw_level "$level"
}

# Most saves fall into these seconds. A clear that the popup has announced must outlive the kill.
kill_after_clear() {
    resume
    draw_level "$level"
    if ((RANDOM % 2)); then
        wait_for "the clear popup opened" shows ClearPopup
        cleared=$((cleared + 1))
    fi
    kill_within 2000 press ClearPopup btnClear
}

moments=(kill_after_clear kill_during_start kill_during_stroke)
install_game
for ((count = 0; count < kills; ++count)); do
    before=$cleared
    "${moments[count % ${#moments[@]}]}"
    check_prefs_are_sound
    now=$(stored_levels)
    ((cleared <= now && now <= before + 1)) || fail "prefs.db holds $now cleared levels in place of $cleared"
    cleared=$now
done
resume
quit_game
check_prefs_are_sound
echo "The game came back from $kills kills, with its $cleared cleared levels."
