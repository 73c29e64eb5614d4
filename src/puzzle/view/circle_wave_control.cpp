#include "puzzle/view/circle_wave_control.h"

#include "engine/data/resources.h"

namespace pinloop {
namespace {

constexpr float kLifeSeconds = 2;
constexpr float kVisibleSeconds = 0.8f;
constexpr float kStartSize = 0.6f;
constexpr float kEndSize = 2.4f;

}  // namespace

void CircleWaveControl::Build(SceneObject& object) {
    auto& burst = object.AddComponent<ParticleSystem>();
    burst.picture = Resources::LoadPicture("board/wave");
    burst.burstCount = 1;
    burst.lifetime = {kVisibleSeconds, kVisibleSeconds};
    burst.size = {kStartSize, kStartSize};
    burst.endScale = kEndSize / kStartSize;
    object.AddComponent<CircleWaveControl>(burst);
}

float CircleWaveControl::EXPONENTIAL_IN_OUT(float currentStep, float totalSteps, float startValue,
                                            float valueChange) {
    if (currentStep == totalSteps) return startValue + valueChange;
    return startValue + valueChange * (1 - std::exp2(-10 * currentStep / totalSteps));
}

// A delayed call, not a count of frame times: a still game sleeps through frames, and wakes for the call.
void CircleWaveControl::Active(Color color) {
    ps_->startColor = color;
    ps_->Play();
    CallAfter(kLifeSeconds, [this] { object().Destroy(); });
}

}  // namespace pinloop
