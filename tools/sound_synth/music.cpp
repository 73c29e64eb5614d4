/*
 * Renders a loop of eight bars from a table. PlayBar lays a bar's held chord under a picked harp
 * pattern and a melody, and RenderMenuMusic sets the bars end to end, 3.84 seconds each, 30.72 in
 * all. Notes ring on into the next bar, since the track adds overlapping sounds.
 */
#include "music.h"

#include <array>
#include <cstddef>
#include <optional>

namespace pinloop {
namespace {

// Enough for the highest partial: 6.27 times kC6 is about 6.6 kHz, below the limit of 11 kHz.
constexpr int kSampleRate = 22050;
constexpr std::size_t kStepsPerBar = 8;
constexpr double kStepSeconds = 0.48;
constexpr double kBarSeconds = kStepsPerBar * kStepSeconds;

constexpr double kPadLevel = 0.11;
constexpr double kHarpLevel = 0.3;
constexpr double kMelodyLevel = 0.62;
constexpr double kReverbLevel = 0.55;
constexpr double kReverbTailSeconds = 2.8;
// Added to the three loudest effects, 0.28, 0.26 and 0.24, this makes 0.98, just under full scale.
constexpr double kPeak = 0.2;

struct Bar {
    std::array<Note, 4> chord;  // from the bass up
    std::array<std::optional<Note>, kStepsPerBar> melody;
};

constexpr std::nullopt_t kRest = std::nullopt;
constexpr Bar kBars[] = {
    {{kC3, kG3, kD4, kE4}, {kE5, kRest, kRest, kG5, kD5, kRest, kC5, kRest}},
    {{kA2, kG3, kC4, kE4}, {kE5, kRest, kRest, kRest, kRest, kRest, kA4, kC5}},
    {{kF2, kA3, kC4, kE4}, {kA5, kRest, kRest, kG5, kE5, kRest, kC5, kRest}},
    {{kG2, kG3, kB3, kD4}, {kD5, kRest, kRest, kRest, kRest, kRest, kC5, kD5}},
    {{kE3, kG3, kC4, kG4}, {kE5, kRest, kRest, kG5, kC6, kRest, kB5, kRest}},
    {{kF3, kA3, kC4, kG4}, {kA5, kRest, kRest, kRest, kG5, kRest, kE5, kRest}},
    {{kD3, kA3, kC4, kF4}, {kF5, kRest, kRest, kE5, kC5, kRest, kA4, kRest}},
    {{kG2, kG3, kC4, kD4}, {kD5, kRest, kRest, kRest, kRest, kRest, kG4, kRest}},
};

// Which note of the chord the harp picks on each step, and how hard.
constexpr std::array<std::size_t, kStepsPerBar> kPicking = {0, 1, 2, 3, 1, 2, 3, 2};
// Applied to harp and melody alike, so both stress the same steps.
constexpr std::array<double, kStepsPerBar> kAccents = {1, 0.7, 0.8, 0.7, 0.9, 0.7, 0.8, 0.6};

void PlayBar(Track& track, const Bar& bar, double startSeconds) {
    for (const Note note : bar.chord) track.Play(kPad, note, startSeconds, kPadLevel);
    for (std::size_t step = 0; step < kStepsPerBar; ++step) {
        const double seconds = startSeconds + static_cast<double>(step) * kStepSeconds;
        // Entries of kPicking index the chord and must stay below 4.
        track.Play(kHarp, bar.chord[kPicking[step]], seconds, kHarpLevel * kAccents[step]);
        if (const auto note = bar.melody[step])
            track.Play(kMusicBox, *note, seconds, kMelodyLevel * kAccents[step]);
    }
}

}  // namespace

Track RenderMenuMusic() {
    Track track(kSampleRate);
    double seconds = 0;
    for (const Bar& bar : kBars) {
        PlayBar(track, bar, seconds);
        seconds += kBarSeconds;
    }
    track.AddReverb(kReverbLevel, kReverbTailSeconds);
    // Must follow the reverb: the last note ends at 32.36 seconds, the tail adds 2.8, and
    // everything past 30.72 folds into the start. That can raise the peak, so Normalise comes
    // after.
    track.LoopAt(seconds);
    track.Normalise(kPeak);
    return track;
}

}  // namespace pinloop
