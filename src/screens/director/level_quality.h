// The one number by which analytics hears how an attempt at a level went.
#pragma once

#include <algorithm>
#include <cmath>

namespace pinloop {

// From 1 for a clean clear up to 99 for a laboured one; from -99 for giving up at once up to -1.
inline float LevelQuality(bool clear, bool withoutUndo, int moves, int minMoves) {
    const float ratio = static_cast<float>(moves) / static_cast<float>(std::max(minMoves, 1));
    if (!clear) return std::trunc(std::clamp(20 * ratio - 99, -99.0f, -1.0f));
    return ratio <= 1 || withoutUndo ? 1 : std::trunc(std::min(ratio * 3, 99.0f));
}

}  // namespace pinloop
