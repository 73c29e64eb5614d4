/*
 * Turns pointer events into a hover-over and a hover-out call, with one flag for the pointer being
 * inside and one for it being down. The scaling button answers them by tweening between its hover
 * scale and the scale it read when it woke.
 */
#include "ui/feedback/u_button.h"

#include "foundation/extensions/scene_object_ext.h"

namespace pinloop {

void UButton::Awake() {
    if (!et) et = SceneObjectExt::GetOrCreateComponent<canvas::EventTrigger>(object());
    et->On(PointerEventType::Enter).Add(this, &UButton::OnPointerEnter);
    et->On(PointerEventType::Down).Add(this, &UButton::OnPointerDown);
    et->On(PointerEventType::Up).Add(this, &UButton::OnPointerUp);
    et->On(PointerEventType::Exit).Add(this, &UButton::OnPointerExit);
    Initialize();
}

void UButton::OnPointerEnter(const PointerEvent&) {
    isIn_ = true;
    if (isDown_) OnHoverOver();
}

void UButton::OnPointerDown(const PointerEvent&) {
    isDown_ = true;
    OnHoverOver();
}

void UButton::OnPointerUp(const PointerEvent&) {
    isDown_ = false;
    // A pointer that slid off has already caused the hover-out on its exit, so lifting it outside
    // calls nothing.
    if (isIn_) OnHoverOut();
}

void UButton::OnPointerExit(const PointerEvent&) {
    isIn_ = false;
    if (isDown_) OnHoverOut();
}

void UButtonScale::OnDisable() {
    tweener_.Kill();
    transform().SetLocalScale(orgScale_);
}

void UButtonScale::ScaleTo(Vec3 scale) {
    tweener_.Kill();
    if (transform().localScale() != scale) tweener_ = Tweens::Scale(transform(), scale, tweenDuration);
}

}  // namespace pinloop
