// Flies an effect in a straight line, reports its arrival, and removes it once its particles have died down.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pinloop {

class ParticleControl final : public Component {
public:
    // World points. The flight lasts 1 / `coinSpeed` seconds.
    void Init(Vec3 from, Vec3 to, float coinSpeed, Action onDone = {});

private:
    Routine CoFly(Vec3 from, Vec3 to, float coinSpeed, Action onDone);
};

}  // namespace pinloop
