#include "engine/runtime/pacing.h"

#include "engine/runtime/state.h"
#include "engine/runtime/time.h"

namespace pinloop {
namespace {

constexpr double kSecondsUntilIdle = 1;

struct Activity {
    double last = 0;
};

}  // namespace

void Pacing::KeepAwake() { State<Activity>().last = Time::RealTime(); }

bool Pacing::IsIdle() { return Time::RealTime() - State<Activity>().last > kSecondsUntilIdle; }

}  // namespace pinloop
