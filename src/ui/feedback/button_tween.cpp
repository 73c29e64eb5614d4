#include "ui/feedback/button_tween.h"

namespace pinloop {
namespace {

constexpr float kSpringAmplitude = 1.2f;
constexpr float kSpringPeriod = 0.15f;

}  // namespace

void ButtonTween::Awake() { onUpScale_ = transform().localScale(); }

void ButtonTween::OnEnable() {
    transform().SetLocalScale(onUpScale_);
    if (!uiItem) return;
    uiItem->OnDown.Add(this, &ButtonTween::ButtonDown);
    (useOnReleaseInsteadOfOnUp_ ? uiItem->OnRelease : uiItem->OnUp).Add(this, &ButtonTween::ButtonUp);
}

// Tweens run on inactive objects too, so a spring left running would bring the button back pressed.
void ButtonTween::OnDisable() {
    SpriteUIItemControl::OnDisable();
    spring_.Kill();
    transform().SetLocalScale(onUpScale_);
}

void ButtonTween::OnCopied(const CopyMap& copies) {
    SpriteUIItemControl::OnCopied(copies);
    spring_ = {};
}

void ButtonTween::ButtonDown() {
    transform().SetLocalScale(onUpScale_);
    SpringTo(onDownScale);
}

void ButtonTween::SpringTo(Vec3 scale) {
    if (tweenDuration <= 0) {
        transform().SetLocalScale(scale);
        return;
    }
    spring_.Complete(Callbacks::Skip);
    spring_ = Tweens::Scale(uiItem->transform(), scale, tweenDuration)
                  .SetEase(Ease::OutElastic, kSpringAmplitude, kSpringPeriod)
                  .SetId(name());
}

}  // namespace pinloop
