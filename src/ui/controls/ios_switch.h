// An on/off switch whose knob the finger slides from side to side.
#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "ui/items/sprite_ui_item_control.h"

namespace pinloop {

// The back plate is about twice as wide as the knob, which starts at the left with its pivot on its left
// edge. For a tap to turn the switch too, let the knob's item send "Switch" to the switch's object on a
// click.
class IOSSwitch final : public SpriteUIItemControl {
public:
    // The knob narrows this many times slower than it widens.
    static constexpr float SCALE_UP_TWEEN_MULTIPLE = 8;
    // Seconds for the back plate's change of colour.
    static constexpr float ANIMATION_SEC = 0.15f;

    using SpriteUIItemControl::SpriteUIItemControl;

    static void Describe(TypeInfo& type);

    bool IsOn() const { return isOn_; }
    // Refused while the knob slides, which the other two are not.
    void SetIsOn(bool on);
    void Switch() { SlideTo(!isOn_); }
    // Without animation. It also brings the slides of all other switches to their ends.
    void InitWithOnState(bool enable);

    bool UseOnReleaseInsteadOfOnUp() const { return useOnReleaseInsteadOfOnUp_; }
    // Takes effect at the next enable.
    void InternalSetUseOnReleaseInsteadOfOnUp(bool use) { useOnReleaseInsteadOfOnUp_ = use; }

    // The front plate covers the back plate while the switch is off and at rest.
    Ref<Sprite> bgFront, bgBack;
    // The knob, with a UI item and a box collider.
    Ref<SlicedSprite> handler;
    Color bgBackOffColor{0.5f, 0.5f, 0.5f, 1};
    Color bgBackOnColor{0.29803923f, 0.84313726f, 0.39215687f, 1};
    // Uses the front plate.
    bool showOffScaleTween = true;
    bool useOnOverlay = false;
    // Otherwise the knob narrows again as soon as it has widened.
    bool canButtonBeHeldDown = true;
    float handlerMovingTweenSec = 0.2f;
    float handlerScaleTweenSec = 0.05f;
    // Between the knob and the plate's edge.
    float handlerOffsetX = 0.1f;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override { cam_ = ChooseCamera(); }
    void Update() override;
    void OnDisable() override;
    void OnCopied(const CopyMap& copies) override;

    Camera* ChooseCamera() const;
    void Press();
    void EndPress();
    void Release();
    void SetKnobMessageTarget(SceneObject* target) const;

    void SlideTo(bool on);
    // On the side of the present state.
    Vec3 KnobPosition(float x) const;
    void RestKnob() const;
    void ResizeKnob(Vec2 dimensions, float seconds);
    Routine CoResizeKnob();
    void FixKnobCollider() const;
    void MoveFrontPlate();

    Ref<Camera> cam_;
    // The knob's x at the end of a slide, with its pivot still on the edge that trails, and at rest.
    float handlerWidePosX_ = 0;
    float handlerSmallPosX_ = 0;
    Vec2 handlerSmallSize_{0, 0};

    struct Resize {
        Vec2 from{0, 0};
        Vec2 to{0, 0};
        float seconds = 0;
    };
    Resize resize_;
    RoutineHandle resizing_;
    Tween slide_, tint_, frontScale_;

    // The pointer's world x when the drag began.
    std::optional<float> startTouchX_;
    bool useOnReleaseInsteadOfOnUp_ = true;
    bool isOn_ = false;
    bool isPressed_ = false;
};

}  // namespace pinloop
