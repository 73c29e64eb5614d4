#!/usr/bin/env bash
# Plays the built game on a disk that runs full. Nothing that was saved may be lost, and what could not be saved
# is saved once there is room. Usage: fill_the_disk.sh BINARY
# shellcheck source=game.sh
source "$(dirname "$0")/game.sh"

if mount -t tmpfs -o size=4m tmpfs "$data" 2>/dev/null; then
    trap 'umount --lazy "$data"; clean_up' EXIT
    fill_disk() { cat /dev/zero >"$data/filler" 2>/dev/null || true; }
    free_disk() { rm "$data/filler"; }
else
    echo "No small disk can be mounted here, so a file size limit stands in for one."
    fill_disk() { prlimit --pid "$game" --fsize=0:; }
    free_disk() { if [[ -n $game ]]; then prlimit --pid "$game" --fsize=unlimited:; fi; }
fi

expect_stored() {
    check_prefs_are_sound
    gives "$1" stored_levels || fail "prefs.db holds $(stored_levels) cleared levels in place of $1"
}

install_game
start_game
play_level 1
fill_disk
play_level 2
expect_stored 1
free_disk
play_level 3
expect_stored 3

fill_disk
play_level 4
quit_game
expect_stored 3

free_disk
start_game
wait_for "level 4 was resumed" is_ready_for 4
quit_game
expect_stored 3
echo "A full disk lost nothing that had been saved."
