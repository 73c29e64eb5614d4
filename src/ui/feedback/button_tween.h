// Makes a UI item spring down when it is pressed and back when it is let go.
#pragma once

#include "engine/tween/tween.h"
#include "ui/items/sprite_ui_item_control.h"

namespace pinloop {

// The resting scale is the one that the object has when it wakes.
class ButtonTween final : public SpriteUIItemControl {
public:
    using SpriteUIItemControl::SpriteUIItemControl;

    bool UseOnReleaseInsteadOfOnUp() const { return useOnReleaseInsteadOfOnUp_; }
    // Takes effect at the next enable.
    void InternalSetUseOnReleaseInsteadOfOnUp(bool use) { useOnReleaseInsteadOfOnUp_ = use; }

    Vec3 onDownScale{0.9f, 0.9f, 0.9f};
    // With 0 or less the scale jumps.
    float tweenDuration = 1.3f;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCopied(const CopyMap& copies) override;

    void ButtonDown();
    void ButtonUp() { SpringTo(onUpScale_); }
    void SpringTo(Vec3 scale);

    Vec3 onUpScale_{1, 1, 1};
    Tween spring_;
    bool useOnReleaseInsteadOfOnUp_ = false;
};

}  // namespace pinloop
