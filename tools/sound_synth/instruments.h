// The voices that the clips are played with, each a handful of decaying sine waves.
#pragma once

#include <span>

namespace pinloop {

struct Partial {
    double ratio;  // of the note's frequency
    double level;
    double decaySeconds;  // time to fall to 1/e
};

struct Instrument {
    std::span<const Partial> partials;
    double attackSeconds;
    double releaseSeconds;
    double lengthSeconds;  // attack and release included
};

extern const Instrument kWoodBlock;
extern const Instrument kMarimba;
extern const Instrument kHarp;
extern const Instrument kChime;
extern const Instrument kMusicBox;
extern const Instrument kPad;

}  // namespace pinloop
