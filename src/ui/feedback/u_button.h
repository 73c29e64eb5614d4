// Press feedback for the controls of a canvas.
#pragma once

#include "engine/canvas/controls.h"
#include "engine/tween/tween.h"

namespace pinloop {

// "Hovering" here means held with the pointer over the control.
class UButton : public Component {
public:
    // When null: the trigger on this object, which is added if need be.
    Ref<canvas::EventTrigger> et;

private:
    virtual void Initialize() {}
    virtual void OnHoverOver() = 0;
    virtual void OnHoverOut() = 0;

    void Awake() final;
    void OnCopied(const CopyMap& copies) final { copies.Relink(et); }

    void OnPointerEnter(const PointerEvent&);
    void OnPointerDown(const PointerEvent&);
    void OnPointerUp(const PointerEvent&);
    void OnPointerExit(const PointerEvent&);

    bool isIn_ = false;
    bool isDown_ = false;
};

// Grows the control while it is held.
class UButtonScale final : public UButton {
public:
    Vec3 hoverScale{1.1f, 1.1f, 1.1f};
    float tweenDuration = 0.1f;

private:
    void Initialize() override { orgScale_ = transform().localScale(); }
    void OnHoverOver() override { ScaleTo(hoverScale); }
    void OnHoverOut() override { ScaleTo(orgScale_); }
    void OnDisable() override;

    void ScaleTo(Vec3 scale);

    Vec3 orgScale_{1, 1, 1};
    Tween tweener_;
};

}  // namespace pinloop
