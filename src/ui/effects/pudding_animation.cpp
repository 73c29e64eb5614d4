#include "ui/effects/pudding_animation.h"

#include "foundation/extensions/scene_object_ext.h"

namespace pinloop {
namespace {
constexpr int kWidth = 0, kHeight = 1;
}  // namespace

void PuddingAnimation::Do(SceneObject& target) {
    SceneObjectExt::GetOrCreateComponent<PuddingAnimation>(target).Restart();
}

Routine PuddingAnimation::coAnimate() {
    Tweens::Kill(transform());
    Swing(kWidth);
    co_await Seconds{yDelay};
    // An endless swing never completes.
    Swing(kHeight).OnComplete(
        Guarded(this, [this] { Tweens::Scale(transform(), originalScale_, duration / 2); }));
}

void PuddingAnimation::OnDisable() {
    routine_.Stop();
    Tweens::Kill(transform());
    transform().SetLocalScale(originalScale_);
}

// A copy taken in mid-swing must not wake with that scale as its resting one.
void PuddingAnimation::OnCopied(const CopyMap&) {
    if (std::exchange(routine_, {})) transform().SetLocalScale(originalScale_);
}

void PuddingAnimation::Restart() {
    routine_.Stop();
    routine_ = StartRoutine(coAnimate());
}

Tween PuddingAnimation::Swing(int axis) {
    Transform& target = transform();
    const auto get = [&target, axis] { return target.localScale()[axis]; };
    const auto set = [&target, axis](float value) {
        Vec3 scale = target.localScale();
        scale[axis] = value;
        target.SetLocalScale(scale);
    };
    return Tweens::To(target, get, set, targetScale[axis], duration / 2)
        .SetEase(ease)
        .SetLoops(playOnce ? 1 : Tween::kForever, LoopType::Yoyo);
}

}  // namespace pinloop
