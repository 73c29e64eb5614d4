/*
 * Advances the game and real clocks once a frame and answers questions about them from the
 * engine's one `Clock`. `BeginFrame` splits the time since the last frame into what was slept and
 * what was played, and `TakeFixedTick` then lets fixed steps catch up with the game time.
 */
#include "engine/runtime/time.h"

#include "engine/backend/backend.h"
#include "engine/runtime/application.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/state.h"

namespace pinloop {
namespace {
constexpr double kLongestFrame = 1.0 / 3;
}

void Clock::BeginFrame(double now, bool paused, Sleep sleep) {
    const double gap = now - realTime;
    // With an ordinary frame of 0.02 s, a planned sleep of 5 s and a gap of 5 s, 4.98 s count as
    // slept and 0.02 s as played. Without a sleep the upper bound is 0, so a hitch of 1 s is cut
    // to a third of a second below, and the game clock loses the rest.
    slept = std::clamp(gap - sleep.ordinaryFrame, 0.0, std::max(sleep.seconds - sleep.ordinaryFrame, 0.0));
    sleptGameTime = paused ? 0 : slept * scale;
    const double passed = std::min(gap - slept, kLongestFrame);
    const double scaled = paused ? 0 : passed * scale;
    realTime = now;
    gameTime += sleptGameTime + scaled;
    unscaledDelta = static_cast<float>(passed);
    delta = static_cast<float>(scaled);
    ++frame;
}

bool Clock::TakeFixedTick() {
    // Meant to be asked until it says no: from 0 with the game time at 0.05, it grants the ticks
    // to 0.02 and 0.04 and refuses the third.
    if (fixedTime + Time::kFixedDeltaTime > gameTime) return false;
    fixedTime += Time::kFixedDeltaTime;
    return true;
}

float Time::DeltaTime() { return State<Clock>().delta; }
float Time::UnscaledDeltaTime() { return State<Clock>().unscaledDelta; }
double Time::GameTime() { return State<Clock>().gameTime; }
double Time::RealTime() { return State<Clock>().realTime; }
int64_t Time::FrameCount() { return State<Clock>().frame; }
float Time::TimeScale() { return State<Clock>().scale; }
void Time::SetTimeScale(float scale) { State<Clock>().scale = std::max(scale, 0.0f); }

double Time::RealSecondsFor(double gameSeconds) {
    // Comes before the pause check, so that what is already due takes no time even while the clock
    // stands.
    if (gameSeconds <= 0) return 0;
    const float scale = TimeScale();
    return Application::IsPaused() || scale <= 0 ? std::numeric_limits<double>::infinity()
                                                 : gameSeconds / scale;
}

DateTime Time::UtcNow() { return Engine::Current().backend().UtcNow(); }
DateTime Time::LocalNow() { return UtcNow() + UtcOffset(); }
DateTime::Duration Time::UtcOffset() { return Engine::Current().backend().UtcOffset(); }

}  // namespace pinloop
