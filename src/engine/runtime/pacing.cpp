/*
 * Measures idleness from the last `KeepAwake` and turns the due times of dispatcher, scheduler and
 * tweens into a length of sleep.
 */
#include "engine/runtime/pacing.h"

#include <algorithm>

#include "engine/input/input_queue.h"
#include "engine/net/web_request.h"
#include "engine/runtime/dispatcher.h"
#include "engine/runtime/state.h"
#include "engine/runtime/time.h"
#include "engine/scene/engine_scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/tween/tween.h"

namespace pinloop {
namespace {

constexpr double kSecondsUntilIdle = 1;

struct Activity {
    double last = 0;
};

// What is polled at every frame, and not foretold by any clock.
bool AnythingUnderWay() {
    return !State<InputQueue>().IsStill() || WebRequest::AnyUnderWay() || EngineScenes::AnyPending();
}

}  // namespace

void Pacing::KeepAwake() { State<Activity>().last = Time::RealTime(); }

bool Pacing::IsIdle() { return Time::RealTime() - State<Activity>().last > kSecondsUntilIdle; }

double Pacing::SecondsUntilDue() {
    if (!IsIdle() || AnythingUnderWay()) return 0;
    // The earliest due time wins: 0.3, 5 and 2 give 0.3. An overdue -0.1 becomes 0, and if nothing
    // is due for 8 seconds the result is `kLongestSleep`.
    return std::clamp(std::min({State<Dispatcher>().SecondsUntilDue(), State<Scheduler>().SecondsUntilDue(),
                                Tweens::SecondsUntilDue()}),
                      0.0, kLongestSleep);
}

}  // namespace pinloop
