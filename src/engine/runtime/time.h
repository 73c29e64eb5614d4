// Game time, real time and the calendar.
#pragma once

#include <cstdint>

#include "engine/core/date_time.h"

namespace pinloop {

class Time final {
public:
    static constexpr float kFixedDeltaTime = 0.02f;

    // This frame's length in game time: scaled, capped after a hitch, and 0 while the game is paused.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double GameTime();
    // Seconds since start-up, as of the start of this frame. It runs on while the game is paused.
    static double RealTime();
    static int64_t FrameCount();

    static float TimeScale();
    static void SetTimeScale(float scale);
    // How long the game clock takes to run that far on at the present scale: for ever while it stands.
    static double RealSecondsFor(double gameSeconds);

    static DateTime UtcNow();
    static DateTime LocalNow();
    // Local time minus UTC.
    static DateTime::Duration UtcOffset();
};

}  // namespace pinloop
