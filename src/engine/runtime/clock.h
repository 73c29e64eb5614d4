// The engine's side of `Time`.
#pragma once

#include <atomic>
#include <cstdint>

namespace pinloop {

struct Clock {
    void BeginFrame(double now, bool paused);
    // True while another fixed tick is due in this frame.
    bool TakeFixedTick();

    std::atomic<double> realTime = 0;
    double gameTime = 0;
    double fixedTime = 0;
    int64_t frame = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
};

}  // namespace pinloop
