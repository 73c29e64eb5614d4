#!/usr/bin/env bash
# Plays the first three levels of the built game. Usage: play_three_levels.sh BINARY
# shellcheck source=game.sh
source "$(dirname "$0")/game.sh"

readonly levels=3

install_game
start_game
for ((level = 1; level <= levels; ++level)); do
    play_level "$level"
    echo "Cleared level $level."
done
wait_for "the next level was ready" is_ready_for $((levels + 1))
quit_game

gives "$levels" stored_levels || fail "prefs.db holds $(stored_levels) cleared levels"
echo "prefs.db holds $levels cleared levels."
