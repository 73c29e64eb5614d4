/*
 * Turns a table of short scores into finished clips. Each score is a plain function that plays
 * notes into an empty track, and its table row holds the length, peak and reverb that RenderEffect
 * applies afterwards. Levels inside a score therefore only balance its notes against each other;
 * the loudness of the clip comes from the table.
 */
#include "effects.h"

namespace pinloop {
namespace {

constexpr int kSampleRate = 44100;
// Appended before the clip is cut, so the table's length still decides how much of this tail is
// heard.
constexpr double kReverbTailSeconds = 0.9;

void Click(Track& track) { track.Play(kWoodBlock, kG5, 0); }

void RopeCatchesPin(Track& track) {
    track.Play(kMarimba, kC5, 0);
    track.Play(kHarp, kC4, 0, 0.25);
}

void DeadEnd(Track& track) { track.Arpeggio(kMarimba, {kE4, kC4, kA3}, 0, 0.1); }

void LevelStarts(Track& track) { track.Arpeggio(kHarp, {kG4, kC5, kG5}, 0, 0.07); }

void FigureCompleted(Track& track) {
    track.Arpeggio(kHarp, {kC4, kG4, kC5, kD5, kE5, kG5, kA5}, 0, 0.05, 0.7);
    // The seventh note of the run starts at 0.3 seconds, so the chime follows as its last step.
    track.Play(kChime, kC6, 0.36);
}

// Heard together with the fanfare, so it stays above that one's range.
void ClearPopupOpens(Track& track) { track.Arpeggio(kChime, {kE6, kG6, kC7}, 0, 0.045); }

void Fanfare(Track& track) {
    constexpr double kStep = 0.13;
    track.Arpeggio(kMusicBox, {kG4, kC5, kE5, kG5}, 0, kStep, 0.6);
    // Starts at 0.52 seconds, one step after the fourth note. Gaps of 12 ms make it a strummed
    // chord rather than a run.
    track.Arpeggio(kHarp, {kF3, kC4, kA4, kA5}, 4 * kStep, 0.012, 0.6);
    track.Play(kMusicBox, kG5, 6 * kStep, 0.6);
    track.Arpeggio(kHarp, {kC3, kG3, kE4, kC5}, 7 * kStep, 0.018, 0.6);
    track.Play(kMusicBox, kC6, 7 * kStep);
}

void CoinGained(Track& track) {
    track.Arpeggio(kChime, {kG5, kC6}, 0, 0.04, 0.55);
    track.Play(kChime, kG6, 0.09);
}

// The pegs pass the pointer ever more slowly, as the daily wheel loses speed.
void WheelSpins(Track& track) {
    constexpr int kPegCount = 24;
    constexpr double kSlowdown = 1.045;
    double seconds = 0;
    double gap = 0.034;
    for (int peg = 0; peg < kPegCount; ++peg) {
        track.Play(kWoodBlock, peg % 2 == 0 ? kC6 : kG5, seconds);
        // The gap widens from 34 ms to about 90 ms, which puts the last peg near 1.32 seconds.
        // More pegs or a stronger slowdown must still fit the 1.8 seconds in the table.
        seconds += gap;
        gap *= kSlowdown;
    }
    track.Arpeggio(kHarp, {kC4, kE4, kG4, kA4, kC5, kD5, kE5, kG5}, 0, 0.13, 0.3);
}

void PrizeWon(Track& track) {
    track.Arpeggio(kChime, {kC6, kG5, kE6, kC6, kG6, kE6, kC7}, 0, 0.07, 0.7);
    track.Arpeggio(kHarp, {kC4, kG4, kE5}, 0, 0.02, 0.6);
}

// The peaks leave room for the music and any three effects at once.
constexpr Effect kEffects[] = {
    {.name = "click", .score = Click, .seconds = 0.09, .peak = 0.2, .reverb = 0},
    {.name = "move", .score = RopeCatchesPin, .seconds = 0.25, .peak = 0.2, .reverb = 0.1},
    {.name = "invalid", .score = DeadEnd, .seconds = 0.55, .peak = 0.22, .reverb = 0.15},
    {.name = "start", .score = LevelStarts, .seconds = 0.8, .peak = 0.16, .reverb = 0.35},
    {.name = "clear", .score = FigureCompleted, .seconds = 1.3, .peak = 0.26, .reverb = 0.45},
    {.name = "clear_popup", .score = ClearPopupOpens, .seconds = 0.6, .peak = 0.1, .reverb = 0.4},
    {.name = "clear_bgm", .score = Fanfare, .seconds = 2.6, .peak = 0.28, .reverb = 0.45},
    {.name = "gain", .score = CoinGained, .seconds = 0.65, .peak = 0.18, .reverb = 0.3},
    {.name = "gift_full", .score = WheelSpins, .seconds = 1.8, .peak = 0.2, .reverb = 0.2},
    {.name = "giftboxreward", .score = PrizeWon, .seconds = 1.4, .peak = 0.24, .reverb = 0.45},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Effect> Effects() { return kEffects; }

Track RenderEffect(const Effect& effect) {
    Track track(kSampleRate);
    effect.score(track);
    // Reverb precedes the cut so that its tail fades out with the notes. Normalising comes last
    // because both other steps can change the loudest sample.
    track.AddReverb(effect.reverb, kReverbTailSeconds);
    track.EndAt(effect.seconds);
    track.Normalise(effect.peak);
    return track;
}

}  // namespace pinloop
