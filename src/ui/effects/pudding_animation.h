// Makes its object wobble like a pudding whenever it is enabled.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace pinloop {

// The resting scale is the one that the object has when it wakes.
class PuddingAnimation final : public Component {
public:
    // Starts the wobble anew, adding the component if need be.
    static void Do(SceneObject& target);

    Routine coAnimate();

    // Scales, not factors on the resting scale.
    Vec2 targetScale{1.02f, 0.97f};
    // Seconds for a swing there and back.
    float duration = 1.2f;
    bool playOnce = false;
    // The height swings this many seconds behind the width.
    float yDelay = 0.1f;
    Ease ease = Ease::InOutCubic;

private:
    void Awake() override { originalScale_ = transform().localScale(); }
    void OnEnable() override { Restart(); }
    void OnDisable() override;
    void OnCopied(const CopyMap& copies) override;

    void Restart();
    Tween Swing(int axis);

    Vec3 originalScale_{1, 1, 1};
    RoutineHandle routine_;
};

}  // namespace pinloop
