/*
 * Turns presses, drags and outside calls into one on/off state, and animates the knob, the back
 * plate's colour and the front plate to match it. Every change of state goes through `SlideTo`; a
 * drag gets there from `Update` by way of `SetIsOn`. The knob's width changes apart from its
 * slide, in a routine that reads its goal from `resize_`. `Awake` has to measure the knob and the
 * plate first, since the later positions and sizes rest on those measures.
 */
#include "ui/controls/ios_switch.h"

#include "foundation/diagnostics/debugger.h"
#include "ui/items/sprite_ui_manager.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

constexpr const char* kSlideId = "iOSSwitch";
constexpr Vec2 kHeldKnobGrowth{1.2f, 1};
constexpr float kFrontPlateSeconds = 0.3f;
// World units that the pointer must travel sideways before its place decides the state.
constexpr float kDragThreshold = 0.3f;

}  // namespace

void IOSSwitch::Describe(TypeInfo& type) {
    type.Property("IsOn", &IOSSwitch::IsOn, &IOSSwitch::SetIsOn).Method("Switch", &IOSSwitch::Switch);
}

// A drag asks again every frame, so a refusal during a slide only puts the change off while the
// finger stays down.
void IOSSwitch::SetIsOn(bool on) {
    if (!slide_.isPlaying() && on != isOn_) SlideTo(on);
}

void IOSSwitch::InitWithOnState(bool enable) {
    SlideTo(enable);
    Tweens::Complete(kSlideId);
    tint_.Complete();
    frontScale_.Complete();
}

void IOSSwitch::Awake() {
    const float knobWidth = Scene::GetRenderBound(handler->object()).size().x;
    const float plateWidth = Scene::GetRenderBound(bgBack->object()).size().x;
    // With a plate 2 wide, a knob 1 wide and an offset of 0.1, the slide to "on" ends at x = -0.2,
    // where the left edge still carries the pivot. `RestKnob` then moves the pivot to the right
    // edge and puts it at 0.9. "Off" mirrors both values.
    handlerWidePosX_ = plateWidth - 2 * knobWidth - 2 * std::abs(handlerOffsetX);
    handlerSmallPosX_ = plateWidth - knobWidth - handlerOffsetX;
    handlerSmallSize_ = handler->dimensions();
    if (bgFront) bgFront->object().SetActive(showOffScaleTween);
    // It was turned on before its measures were known.
    if (isOn_) InitWithOnState(true);
}

void IOSSwitch::OnEnable() {
    // `OnDisable` may have stopped a resize halfway, so the knob starts again from its measured
    // size.
    handler->SetDimensions(handlerSmallSize_);
    FixKnobCollider();
    if (!uiItem) return;
    uiItem->OnDown.Add(this, &IOSSwitch::Press);
    uiItem->OnRelease.Add(this, &IOSSwitch::Release);
    // `Release` calls `EndPress` as well, which does nothing the second time, so an up followed by
    // a release is harmless.
    if (canButtonBeHeldDown && !useOnReleaseInsteadOfOnUp_) uiItem->OnUp.Add(this, &IOSSwitch::EndPress);
}

void IOSSwitch::Update() {
    if (!isPressed_) return;
    if (!cam_) cam_ = ChooseCamera();
    if (!cam_) return;
    const float pointerX = cam_->ScreenToWorldPoint(Input::PointerPosition()).x;
    if (!startTouchX_) startTouchX_ = pointerX;
    const float fromCenter = pointerX - transform().position().x;
    // For a switch centred at 0.5 and a drag from 1.0, a pointer at 0.8 has gone only 0.2 and
    // changes nothing. At 0.6 it has gone 0.4 and lies right of the centre, which means "on".
    if (std::abs(pointerX - *startTouchX_) <= kDragThreshold || fromCenter == 0) return;
    // The drag has now decided the state, and a click at its end would send "Switch" and turn it
    // back.
    SetKnobMessageTarget(nullptr);
    SetIsOn(fromCenter > 0);
}

void IOSSwitch::OnDisable() {
    SpriteUIItemControl::OnDisable();
    if (isPressed_ && handler) {
        // If this stayed true, the next `Press` would return at once.
        isPressed_ = false;
        SetKnobMessageTarget(&object());
        MoveFrontPlate();
    }
    resizing_.Stop();
}

void IOSSwitch::OnCopied(const CopyMap& copies) {
    SpriteUIItemControl::OnCopied(copies);
    copies.Relink(bgFront);
    copies.Relink(bgBack);
    copies.Relink(handler);
    resizing_ = {};
    slide_ = tint_ = frontScale_ = {};
    isPressed_ = false;
}

Camera* IOSSwitch::ChooseCamera() const {
    if (useOnOverlay) {
        Camera* camera = Scene::TopOverlayCamera();
        Debugger::Assert(camera, "You don't have Overlay Camera.");
        return camera;
    }
    if (Scene::CurrentPopup()) return Scene::PopupCamera();
    return Scene::CurrentScene() ? Scene::SceneCamera() : nullptr;
}

// The item also goes down when the sliding knob comes back under the finger, which is no new press.
void IOSSwitch::Press() {
    if (std::exchange(isPressed_, true)) return;
    startTouchX_.reset();
    // Narrowing takes 8 times as long as widening, so a quick second press can find the knob still
    // wide; it widens from the resting size again.
    handler->SetDimensions(handlerSmallSize_);
    ResizeKnob(handlerSmallSize_ * kHeldKnobGrowth, handlerScaleTweenSec);
    MoveFrontPlate();
}

void IOSSwitch::EndPress() {
    if (!std::exchange(isPressed_, false)) return;
    ResizeKnob(handlerSmallSize_, handlerScaleTweenSec * SCALE_UP_TWEEN_MULTIPLE);
    // Without a scaling time the knob already has its final size. A running slide would rest it at
    // its own end.
    if (handlerScaleTweenSec <= 0 && !slide_.isPlaying()) RestKnob();
    MoveFrontPlate();
}

// The target comes back only here: after an up, the drag's click is still to come.
void IOSSwitch::Release() {
    EndPress();
    FixKnobCollider();
    SetKnobMessageTarget(&object());
}

void IOSSwitch::SetKnobMessageTarget(SceneObject* target) const {
    if (auto* item = handler->object().GetComponent<SpriteUIItem>()) item->sendMessageTarget = target;
}

void IOSSwitch::SlideTo(bool on) {
    // This comes before the new state is stored, because the old slide's `RestKnob` picks side and
    // pivot by `isOn_`.
    slide_.Complete();
    isOn_ = on;
    slide_ = Tweens::LocalMove(handler->transform(), KnobPosition(handlerWidePosX_), handlerMovingTweenSec)
                 .SetId(kSlideId)
                 .SetEase(Ease::InOutQuad)
                 .OnStart(Guarded(this, [this] { FixKnobCollider(); }))
                 .OnComplete(Guarded(this, [this] { RestKnob(); }));
    tint_.Kill();
    tint_ =
        Tweens::Tint(*bgBack, on ? bgBackOnColor : bgBackOffColor, ANIMATION_SEC).SetEase(Ease::InOutQuad);
    // During a press the front plate is already on its way to zero, and `EndPress` moves it for
    // the state that holds by then.
    if (!isPressed_) MoveFrontPlate();
}

Vec3 IOSSwitch::KnobPosition(float x) const {
    Vec3 position = handler->transform().localPosition();
    position.x = isOn_ ? x : -x;
    return position;
}

// With its pivot on the outer edge, the knob widens towards the middle.
void IOSSwitch::RestKnob() const {
    handler->SetPivot(isOn_ ? Pivot::kRight : Pivot::kLeft);
    handler->transform().SetLocalPosition(KnobPosition(handlerSmallPosX_));
    FixKnobCollider();
}

// A running change takes the new sizes over and keeps its clock.
void IOSSwitch::ResizeKnob(Vec2 dimensions, float seconds) {
    resize_ = {handler->dimensions(), dimensions, seconds};
    if (seconds <= 0) {
        // A routine still running finds `seconds` at zero or less, leaves its loop and sets this
        // same size.
        handler->SetDimensions(dimensions);
    } else if (resizing_.isDone()) {
        resizing_ = StartRoutine(CoResizeKnob());
    }
}

Routine IOSSwitch::CoResizeKnob() {
    for (float elapsed = 0; elapsed < resize_.seconds; elapsed += SpriteUIManager::FrameTime()) {
        handler->SetDimensions(Lerp(resize_.from, resize_.to, elapsed / resize_.seconds));
        co_await NextFrame{};
    }
    handler->SetDimensions(resize_.to);
    // The second pass has the small size as its goal and returns here, so the knob narrows only
    // once.
    if (canButtonBeHeldDown || resize_.to == handlerSmallSize_) co_return;
    resize_ = {resize_.to, handlerSmallSize_, resize_.seconds};
    co_await CoResizeKnob();
}

// The depth is the item's, which moves its collider forward while it is held.
void IOSSwitch::FixKnobCollider() const {
    if (auto* collider = handler->object().GetComponent<BoxCollider>()) {
        collider->center = {handler->area().center(), collider->center.z};
    }
}

void IOSSwitch::MoveFrontPlate() {
    if (!showOffScaleTween || !bgFront) return;
    frontScale_.Kill();
    frontScale_ = Tweens::Scale(bgFront->transform(), Vec3(isOn_ || isPressed_ ? 0 : 1), kFrontPlateSeconds)
                      .SetEase(Ease::OutQuad);
}

}  // namespace pinloop
