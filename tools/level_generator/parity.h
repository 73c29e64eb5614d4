// Makes a figure drawable in one stroke, which it is once at most two of its pins are odd.
#pragma once

#include <optional>

#include "symmetry.h"

namespace pinloop {

inline constexpr size_t kStrokeEnds = 2;
inline constexpr int kRemoved = 0;
inline constexpr int kDoubled = 2;

void SetCrossings(std::vector<Rope>& ropes, const Orbit& orbit, int crossings);

// Gives `crossings` (removed or doubled) to as few ropes as it can, taking whole orbits from `choices`.
std::optional<Figure> MendParity(const Figure& figure, const std::vector<Orbit>& choices, int crossings);

}  // namespace pinloop
