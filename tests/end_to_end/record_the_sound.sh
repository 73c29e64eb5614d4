#!/usr/bin/env bash
# Plays a level of the built game into OpenAL's wave writer, which stands for the sound card, and checks what it
# heard: the level's clips, each starting louder than what went before, and no sample at full scale.
# Usage: record_the_sound.sh BINARY
# shellcheck source=game.sh
source "$(dirname "$0")/game.sh"

# The first level has a clip for its start, for each of its three dots and three for its clear.
readonly window_seconds=0.05 audible=0.01 rise=1.5 least_onsets=4
recording=$data/sound.wav
printf '[wave]\nfile = %s\n' "$recording" >"$data/alsoft.conf"
export ALSOFT_CONF=$data/alsoft.conf
sound_card=wave

install_game
start_game
play_level 1
wait_for "the next level was ready" is_ready_for 2
quit_game
[[ -s $recording ]] || fail "nothing was recorded"

# The writer's samples are 32-bit floats, and follow the data chunk's header.
header=$(grep --byte-offset --only-matching --binary-files=text data "$recording" | head -n 1 | cut -d: -f1)
read -r onsets peak < <(od -An -v -tf4 -w4 -j $((header + 8)) "$recording" | awk -v rate=44100 -v channels=2 \
    -v window="$window_seconds" -v audible="$audible" -v rise="$rise" '
    { level = $1 < 0 ? -$1 : $1; if (level > loudest) loudest = level; if (level > peak) peak = level }
    NR % int(rate * channels * window) == 0 {
        if (loudest >= audible && loudest > rise * before + audible) ++onsets
        before = loudest; loudest = 0
    }
    END { print onsets + 0, peak + 0 }')

echo "The recording holds $onsets onsets of sound, and its loudest sample is $peak of full scale."
((onsets >= least_onsets)) || fail "the recording holds $onsets onsets of sound, too few for the level's clips"
awk -v peak="$peak" 'BEGIN { exit !(peak < 1) }' || fail "the recording clips, at $peak of full scale"
