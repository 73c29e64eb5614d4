// The notes of C major, the key of every clip, so that clips heard together agree.
#pragma once

#include <cmath>

namespace pinloop {

// The values are MIDI note numbers.
// clang-format off
enum Note {
    kF2 = 41, kG2 = 43, kA2 = 45,
    kC3 = 48, kD3 = 50, kE3 = 52, kF3 = 53, kG3 = 55, kA3 = 57, kB3 = 59,
    kC4 = 60, kD4 = 62, kE4 = 64, kF4 = 65, kG4 = 67, kA4 = 69, kB4 = 71,
    kC5 = 72, kD5 = 74, kE5 = 76, kF5 = 77, kG5 = 79, kA5 = 81, kB5 = 83,
    kC6 = 84, kD6 = 86, kE6 = 88, kF6 = 89, kG6 = 91, kA6 = 93, kB6 = 95,
    kC7 = 96,
};
// clang-format on

inline double Hertz(Note note) {
    constexpr double kConcertPitch = 440.0;
    constexpr double kSemitonesPerOctave = 12.0;
    return kConcertPitch * std::exp2((note - kA4) / kSemitonesPerOctave);
}

}  // namespace pinloop
