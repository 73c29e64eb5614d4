/*
 * Carries one press through an item and its chain of parents. The manager calls Press, then
 * UpdateTouch and CurrentOverUIItem as the touch goes on, with a hover call where an item follows
 * the finger, and at the end Release or CancelPress. These change the pressed and hover flags and
 * announce the steps: first the plain event, then the one with the item, then the message. A
 * hover-enabled item has an enlarged collider while tracked, and EndTracking must put the resting
 * size back.
 */
#include "ui/items/sprite_ui_item.h"

#include "engine/core/scope_exit.h"
#include "engine/runtime/log.h"
#include "engine/runtime/state.h"
#include "ui/items/sprite_ui_manager.h"

namespace pinloop {
namespace {

constexpr std::string_view kRoutinePrefix = "CoOn";
// A held item's grown touch area must lie in front of its neighbours'.
constexpr float kHeldDepthLead = 0.1f;
constexpr float kRestingMillimetersPerFrame = 1;

// The routine is watched and not waited for, so however it ends it cannot leave the buttons dead.
struct ButtonAction {
    bool sending = false;
    RoutineHandle routine;
};

bool IsResting(const Touch& touch) {
    if (touch.phase == TouchPhase::Stationary) return true;
    // At 0.1 mm per pixel, a move of 8 pixels in one frame is 0.8 mm and still counts as resting;
    // 12 pixels do not.
    const float millimeters = glm::length(touch.deltaPosition) * SpriteUIManager::PIXEL_TO_MILLIMETER();
    return touch.phase == TouchPhase::Moved && millimeters < kRestingMillimetersPerFrame;
}

}  // namespace

void SpriteUIItem::Describe(TypeInfo& type) {
    type.Method("SimulateClick", &SpriteUIItem::SimulateClick)
        .Property("IsPressed", &SpriteUIItem::IsPressed);
}

bool SpriteUIItem::IsExcuteButton() {
    const auto& action = State<ButtonAction>();
    return action.sending || !action.routine.isDone();
}

void SpriteUIItem::Awake() {
    SpriteUIManager::Instance();
    FindParent();
    UpdateDefaultColliderSize();
}

// An item made from a template may get its place in a list only after it has woken.
void SpriteUIItem::Start() { FindParent(); }

void SpriteUIItem::OnDisable() {
    EndTracking();
    // The manager reads this to find items that went away during a press; the next Press clears
    // it.
    wasDisabledSincePress_ = true;
}

void SpriteUIItem::OnCopied(const CopyMap& copies) {
    copies.Relink(sendMessageTarget);
    copies.Relink(sendMessageTargetComponent);
    copies.Relink(parentUIItem_);
    // A copy of a held item may start with the enlarged collider and the tracking flag, so this
    // gives it its resting size.
    EndTracking();
    isPressed_ = isHoverOver_ = false;
}

void SpriteUIItem::FindParent() {
    if (!isChildOfAnotherUIItem || parentUIItem_ || !object().parent()) return;
    parentUIItem_ = object().parent()->GetComponentInParent<SpriteUIItem>();
}

bool SpriteUIItem::Encloses(const SpriteUIItem* item) const {
    while (item && item != this) item = item->ParentUIItem();
    return item != nullptr;
}

bool SpriteUIItem::Press(const pinloop::Touch& touch, const SpriteUIItem* sentFromChild) {
    if (isPressed_) return false;
    // The parents may go down with this item, and their listeners then ask for the touch.
    for (SpriteUIItem* item = this; item; item = item->ParentUIItem()) {
        item->touch_ = touch;
        item->wasDisabledSincePress_ = false;
    }
    if (enabled() && (registerPressFromChildren || !sentFromChild)) {
        // Set already here, so HoverOver announces nothing until the finger has left and come
        // back.
        isHoverOver_ = true;
        if (!isChildOfAnotherUIItem || isHoverEnabled) {
            DownUIItem(true);
        } else {
            // This only marks the press; UpdateTouch lets the item go down once the finger has
            // rested long enough.
            stationarySec_ = 0;
            isPressed_ = true;
        }
    }
    // Passed on even if this item ignored the press. A parent that already went down with the item
    // returns at once.
    if (parentUIItem_) parentUIItem_->Press(touch, this);
    return true;
}

void SpriteUIItem::UpdateTouch(const pinloop::Touch& touch) {
    const bool delayed =
        isChildOfAnotherUIItem && !isHoverEnabled && stationarySec_ < DELAYED_PRESS_THRESHOLD;
    if (enabled() && isPressed_ && delayed) AdvanceDelayedPress(touch);
    touch_ = touch;
    if (parentUIItem_) parentUIItem_->UpdateTouch(touch);
}

void SpriteUIItem::AdvanceDelayedPress(const pinloop::Touch& touch) {
    // In frames of 0.02 s a resting finger counts 0.02, 0.04, 0.06, and the item goes down in the
    // third; a quick move starts again from 0.
    stationarySec_ = IsResting(touch) ? stationarySec_ + SpriteUIManager::FrameTime() : 0;
    if (stationarySec_ < DELAYED_PRESS_THRESHOLD) return;
    // DownUIItem does nothing for a pressed item, so the mark from Press is taken off first.
    isPressed_ = false;
    DownUIItem(true);
}

SpriteUIItem* SpriteUIItem::CurrentOverUIItem(const SpriteUIItem* overItem) {
    if (!Encloses(overItem)) {
        UpUIItem();
    } else if (overItem == this && isHoverEnabled) {
        DownUIItem(false);
    }
    SpriteUIItem* outer = parentUIItem_ ? parentUIItem_->CurrentOverUIItem(overItem) : nullptr;
    return isHoverEnabled ? this : outer;
}

bool SpriteUIItem::HoverOver(const SpriteUIItem* item) {
    const bool entered = !std::exchange(isHoverOver_, true);
    if (entered) {
        DownUIItem(false);
        Announce(OnHoverOver, OnHoverOverUIItem);
    }
    if (parentUIItem_ && parentUIItem_->isHoverEnabled) parentUIItem_->HoverOver(item);
    return entered;
}

void SpriteUIItem::HoverOut(const SpriteUIItem* item) {
    if (std::exchange(isHoverOver_, false)) {
        UpUIItem();
        Announce(OnHoverOut, OnHoverOutUIItem);
    }
    if (parentUIItem_ && parentUIItem_->isHoverEnabled && !parentUIItem_->Encloses(item)) {
        parentUIItem_->HoverOut(item);
    }
}

void SpriteUIItem::Release() {
    EndTracking();
    isHoverOver_ = false;
    if (isPressed_) {
        // This takes a pressed parent up too, so when Release reaches that parent it announces no
        // click of its own.
        UpUIItem();
        AnnounceClick();
    }
    AnnounceRelease();
    if (parentUIItem_) parentUIItem_->Release();
}

void SpriteUIItem::CancelPress() {
    EndTracking();
    isHoverOver_ = false;
    // UpUIItem would take the parents up as well, and a cancel must leave them alone.
    if (std::exchange(isPressed_, false)) AnnounceUp();
    AnnounceRelease();
}

void SpriteUIItem::SimulateClick() {
    BeginTracking();
    AnnounceDown();
    EndTracking();
    AnnounceUp();
    AnnounceClick();
    AnnounceRelease();
}

void SpriteUIItem::DownUIItem(bool tracking) {
    if (isPressed_ || !isActiveAndEnabled()) return;
    isPressed_ = true;
    if (tracking) BeginTracking();
    AnnounceDown();
    if (parentUIItem_) parentUIItem_->DownUIItem(tracking);
}

// The grown touch area stays until the finger lifts, so that the way back is as generous as the way out.
void SpriteUIItem::UpUIItem() {
    if (!std::exchange(isPressed_, false)) return;
    AnnounceUp();
    if (parentUIItem_) parentUIItem_->UpUIItem();
}

BoxCollider* SpriteUIItem::trackedCollider() const {
    return isHoverEnabled ? object().GetComponent<BoxCollider>() : nullptr;
}

void SpriteUIItem::BeginTracking() {
    BoxCollider* collider = trackedCollider();
    if (!collider || isTracking_) return;
    isTracking_ = true;
    // Twice, because a box grows on both sides: with a threshold of 0.5 the width gains 1, half of
    // it at each edge.
    const float growth = 2 * SpriteUIManager::buttonExpandThreshold();
    collider->size += Vec3(growth, growth, 0);
    collider->center.z -= kHeldDepthLead;
    colliderDownSize_ = collider->size;
}

void SpriteUIItem::EndTracking() {
    if (!std::exchange(isTracking_, false)) return;
    colliderDownSize_ = colliderSize_;
    if (auto* collider = object().GetComponent<BoxCollider>()) {
        collider->center = colliderCenter_;
        collider->size = colliderSize_;
    }
}

void SpriteUIItem::SetColliderSize(float rate) {
    if (BoxCollider* collider = trackedCollider()) {
        // The rate applies to the stored size, so repeated calls do not add up: 4 by 2 at a rate
        // of 0.5 gives 2 by 1 each time.
        collider->size = Vec3(Vec2(colliderDownSize_) * rate, collider->size.z);
    }
}

void SpriteUIItem::UpdateDefaultColliderSize() {
    const auto* collider = object().GetComponent<BoxCollider>();
    if (!collider) return;
    colliderCenter_ = collider->center;
    colliderDownSize_ = colliderSize_ = collider->size;
}

// A listener that throws must not leave the press half done.
void SpriteUIItem::Announce(const Event<>& plain, const Event<SpriteUIItem&>& withItem,
                            const std::string& message) {
    RunLogged([&] {
        plain.Raise();
        withItem.Raise(*this);
        DoSendMessage(message);
    });
}

void SpriteUIItem::DoSendMessage(const std::string& message) {
    // Only the message is dropped while another is being handled; the events have been raised by
    // then.
    if (!sendMessageTarget || message.empty() || IsExcuteButton()) return;
    auto& action = State<ButtonAction>();
    action.sending = true;
    // Clears the flag also when the receiver throws, or no item could send again.
    const ScopeExit sent([&action] { action.sending = false; });
    const Any self = Ref<SpriteUIItem>(this);
    if (message.starts_with(kRoutinePrefix)) {
        action.routine = sendMessageTargetComponent->StartRoutine(message, self);
    } else {
        sendMessageTarget->SendMessage(message, self);
    }
}

}  // namespace pinloop
