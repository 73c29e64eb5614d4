// The order in which the parts of the board are drawn. Smaller is in front.
#pragma once

namespace pinloop {

// Relative to the dot that a part belongs to.
struct DotDepth {
    static constexpr float kFlag = -8;
    static constexpr float kMarker = -5;
    static constexpr float kText = -4;
    static constexpr float kNail = -3.5f;
    static constexpr float kTrailingRope = -3.25f;
    // The first rope of a stroke; each later one lies a step further in front.
    static constexpr float kRope = -2;
    static constexpr float kRopeStep = -0.001f;
    static constexpr float kWave = 0.1f;
    static constexpr float kGuide = 1.5f;
};

}  // namespace pinloop
