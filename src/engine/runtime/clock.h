// The engine's side of `Time`.
#pragma once

#include <atomic>
#include <cstdint>

namespace pinloop {

struct Clock {
    // How long the engine let itself wait for input before a frame, and the length of an ordinary frame.
    struct Sleep {
        double seconds = 0;
        double ordinaryFrame = 0;
    };

    // All of a sleep but its last ordinary frame passes as game time, without being this frame's delta: what
    // starts in the frame after a sleep starts as it would after any other frame.
    void BeginFrame(double now, bool paused, Sleep sleep);
    // True while another fixed tick is due in this frame.
    bool TakeFixedTick();

    std::atomic<double> realTime = 0;
    double gameTime = 0;
    double fixedTime = 0;
    int64_t frame = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    // The part of the time since the last frame that the engine slept through, in real and in game seconds.
    double slept = 0;
    double sleptGameTime = 0;
};

}  // namespace pinloop
