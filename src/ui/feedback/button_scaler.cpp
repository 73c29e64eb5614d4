#include "ui/feedback/button_scaler.h"

#include "engine/runtime/time.h"
#include "engine/scene/transform.h"

namespace pinloop {
namespace {

// In cycle units: the pulse takes the first 1, and the button rests for the remainder.
constexpr float kCycle = 1.5f;
constexpr float kCycleUnitsPerSecond = 0.8f;

}  // namespace

void ButtonScaler::Activate() {
    active_ = true;
    tick_ = 0;
}

void ButtonScaler::Deactive() {
    active_ = false;
    transform().SetLocalScale(Vec3(1));
}

void ButtonScaler::Update() {
    if (!active_) return;
    tick_ += Time::DeltaTime() * kCycleUnitsPerSecond;
    if (tick_ > kCycle) tick_ -= kCycle;
    const float pulse = tick_ < 1 ? PingPong(2 * tick_, 1) : 0;
    transform().SetLocalScale(Vec3(Lerp(1.0f, targetScale, pulse)));
}

}  // namespace pinloop
