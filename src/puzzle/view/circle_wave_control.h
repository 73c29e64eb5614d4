// The ring that spreads from a dot, and removes itself afterwards.
#pragma once

#include "engine/render/particle_system.h"

namespace pinloop {

class CircleWaveControl final : public Component {
public:
    static constexpr const char* kTemplate = "obj/CircleWave";

    static void Build(SceneObject& object);
    // An easing curve that starts fast and settles.
    static float EXPONENTIAL_IN_OUT(float currentStep, float totalSteps, float startValue, float valueChange);

    explicit CircleWaveControl(ParticleSystem& burst) : ps_(burst) {}

    void Active(Color color);
    Color color() const { return ps_->startColor; }

private:
    Ref<ParticleSystem> ps_;
};

}  // namespace pinloop
