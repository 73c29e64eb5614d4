#include "ui/effects/particle_control.h"

#include "engine/runtime/log.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"

namespace pinloop {
namespace {

constexpr float kLingerSeconds = 3;

}  // namespace

void ParticleControl::Init(Vec3 from, Vec3 to, float coinSpeed, Action onDone) {
    StartRoutine(CoFly(from, to, coinSpeed, std::move(onDone)));
}

Routine ParticleControl::CoFly(Vec3 from, Vec3 to, float coinSpeed, Action onDone) {
    for (float tick = 0; tick < 1;) {
        tick += Time::DeltaTime() * coinSpeed;
        transform().SetPosition(Lerp(from, to, tick));
        co_await NextFrame{};
    }
    if (onDone) RunLogged(onDone);
    co_await Seconds{kLingerSeconds};
    object().Destroy();
}

}  // namespace pinloop
