// The sound of a soft room: parallel echoes, smeared by all-pass filters.
#pragma once

#include <span>
#include <vector>

namespace pinloop {

// Returns the reflections alone, as long as `dry`. They fall by 60 dB in `tailSeconds`.
std::vector<double> Reverberate(std::span<const double> dry, int sampleRate, double tailSeconds);

}  // namespace pinloop
