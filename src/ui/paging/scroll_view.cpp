/*
 * Turns pointer movement into a shift of the item root and settles on one item. `Update` starts a
 * drag when the pressed pointer is over the view, follows it there and ends it on release;
 * `EndDrag` then chooses an item and leaves the move to `SetScrollIndex`. Index, target and drag
 * origin belong together: a drag that covers the whole way to a neighbour makes that item current
 * and is measured afresh.
 */
#include "ui/paging/scroll_view.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/runtime/log.h"
#include "engine/runtime/time.h"
#include "engine/tween/tween.h"
#include "ui/paging/page_snapping.h"

namespace pinloop {
namespace {

constexpr Vec3 kExpendSlotShift{0, -2, 0};
// In a column, the items after the first rest this much higher; so does a first one that is far down.
constexpr float kColumnLift = 1;
constexpr float kFarDown = 10;
// The cosine of the widest angle between a drag and the items' line.
constexpr float kLeastAlignment = 0.5f;
// The items follow this share of a drag that leads to no item.
constexpr float kResistance = 0.5f;

Vec3 Unit(Vec3 v) { return v == Vec3(0) ? v : glm::normalize(v); }

}  // namespace

void ScrollView::SetScrollIndex(int index, float time) {
    Transform& root = itemRoot->transform();
    // A move still running is finished first, so that two tweens never pull at the root together.
    Tweens::Complete(root);
    index = ClampPage(index, itemCount());
    // Raised before the assignment: a listener that calls `GetScrollIndex` here still gets the old
    // item.
    if (index != currentIndex) Notify(messageScroll, onScroll);
    currentIndex = targetIndex_ = index;
    if (items.empty()) return;

    const auto arrive = [this] { Notify(messageScrollEnd, onScrollEnd); };
    if (time > 0) {
        Tweens::LocalMove(root, RestingPosition(), time)
            .SetEase(Ease::InOutCubic)
            .OnComplete(Guarded(this, arrive));
    } else {
        root.SetLocalPosition(RestingPosition());
        arrive();
    }
}

void ScrollView::Awake() {
    if (!viewCamera) viewCamera = Camera::Main();
    WarnOfWrongSetUp();
    initPosition_ = itemRoot->transform().localPosition();
}

void ScrollView::Update() {
    if (!TakesInput()) return;
    // The release itself may have come while the view took no input.
    if (Input::PointerDown() || !Input::PointerHeld()) {
        if (drag_) EndDrag();
        buttonDown_ = Input::PointerDown();
    }
    if (!buttonDown_ || !IsUnderPointer()) return;
    drag_ ? FollowPointer() : BeginDrag();
}

void ScrollView::OnCopied(const CopyMap& copies) {
    copies.Relink(targetObject);
    copies.Relink(viewCamera);
    copies.Relink(itemRoot);
    for (Ref<SceneObject>& item : items) copies.Relink(item);
    buttonDown_ = false;
    drag_.reset();
}

const Transform& ScrollView::Item(int index) const {
    return items[static_cast<size_t>(ClampPage(index, itemCount()))]->transform();
}

Vec3 ScrollView::RestingPosition() const {
    // Where the root stands now cancels out, so this may be called in mid-drag: with a start at 0
    // and an item 6 to the right, the root comes to rest at x = -6.
    Vec3 position = itemRoot->transform().position() - Item(currentIndex).position() + initPosition_;
    if (haveExpendSlot) position += kExpendSlotShift;
    // Later items of a row that starts at x = 0 give a negative x and get no lift. In a column, an
    // item 12 down gives y = 12 and rests at 13.
    if (position.x >= 0 && (currentIndex > 0 || position.y > kFarDown)) position.y += kColumnLift;
    return position;
}

void ScrollView::WarnOfWrongSetUp() const {
    if (itemRoot->parent() != &object()) Log::Warning("Item Root's Parent must be ScrollView!!!");
    if (itemRoot->transform().localScale() != Vec3(1)) {
        Log::Warning("Item Root's LocalScale must be Vector3.one!!!");
    }
    for (const Ref<SceneObject>& item : items) {
        if (item->parent() != itemRoot.get()) Log::Warning("Scroll Items Root's Parent must be ItemRoot!!!");
    }
}

bool ScrollView::TakesInput() const {
    const auto* collider = object().GetComponent<Collider>();
    return Time::DeltaTime() != 0 && viewCamera && viewCamera->isActiveAndEnabled() && collider &&
           collider->enabled();
}

bool ScrollView::IsUnderPointer() const {
    const auto hit = Physics::Raycast(*viewCamera, Input::PointerPosition());
    return hit && &hit->collider->object() == &object();
}

Vec3 ScrollView::PointerInWorld() const { return viewCamera->ScreenToWorldPoint(Input::PointerPosition()); }

Vec3 ScrollView::Travel() const {
    return {Vec2(drag_->currentPosition - drag_->downPosition) * scrollSensitivity, 0};
}

void ScrollView::BeginDrag() {
    Tweens::Complete(itemRoot->transform());
    drag_ = Drag{itemRoot->transform().localPosition(), PointerInWorld(), PointerInWorld()};
    Notify(messageScrollBegin, onScrollBegin);
}

void ScrollView::FollowPointer() {
    drag_->currentPosition = PointerInWorld();
    const Vec3 move = Travel();
    if (move == Vec3(0)) return;
    // Once past the margin the lock stays open for the rest of the drag, even if the finger comes
    // back.
    if (drag_->marginLock) {
        if (glm::length(move) <= margin) return;
        drag_->marginLock = false;
        Notify(messageScroll, onScroll);
    }
    if (items.empty()) return;
    currentIndex = ClampPage(currentIndex, itemCount());
    targetIndex_ = NeighbourFor(move);
    MoveItems(move);
}

// The current item itself when it is the only one.
int ScrollView::NeighbourFor(Vec3 move) const {
    const int previous = currentIndex - 1, next = currentIndex + 1;
    if (previous < 0) return ClampPage(next, itemCount());
    if (next == itemCount()) return previous;
    // The neighbour whose direction agrees better with the drag wins; on a tie it is the next one.
    return glm::dot(Unit(WayTo(previous)), move) > glm::dot(Unit(WayTo(next)), move) ? previous : next;
}

void ScrollView::MoveItems(Vec3 move) {
    const bool hasNeighbour = targetIndex_ != currentIndex;
    const Vec3 way = hasNeighbour ? WayTo(targetIndex_) : Vec3(defaultDirection, 0);
    const float alignment = glm::dot(Unit(way), Unit(move));
    // Beyond 60 degrees off the line the items stay where they are.
    if (std::abs(alignment) < kLeastAlignment) return;

    const bool leadsToItem = hasNeighbour && alignment > 0;
    // At the first item, a drag of 2 straight away from the next one has an alignment of -1 and
    // shifts the root by 1.
    const float along = alignment * glm::length(move) * (leadsToItem ? 1 : kResistance);
    Transform& root = itemRoot->transform();
    root.SetLocalPosition(drag_->rootPosition + Unit(way) * along);
    if (!leadsToItem || glm::length(move) <= glm::length(way)) return;
    SetScrollIndex(targetIndex_, 0);
    // Both origins move on, or the travel already spent on this item would count towards the next.
    drag_->downPosition = drag_->currentPosition;
    drag_->rootPosition = root.localPosition();
}

void ScrollView::EndDrag() {
    // Read before the reset, since `Travel` needs the drag.
    const Vec3 travel = Travel();
    drag_.reset();
    if (items.empty()) return;
    const Vec3 way = WayTo(targetIndex_);
    // With a rate of 0.25 and a neighbour 8 away, the release goes on after more than 2.
    const bool goesOn = glm::dot(way, travel) > 0 && glm::length(travel) > glm::length(way) * bounceBackRate;
    const int index = goesOn ? targetIndex_ : currentIndex;
    const Vec3 remaining =
        itemRoot->transform().localPosition() - initPosition_ + Item(index).localPosition();
    // The time grows with the square root of what is left: at speed 1, a way of 4 takes a time of
    // 2 and a way of 16 takes 4.
    SetScrollIndex(index, bounceBackSpeed > 0 ? std::sqrt(glm::length(remaining)) / bounceBackSpeed : 0);
}

void ScrollView::Notify(const std::string& message, const Event<ScrollView&>& event) {
    if (targetObject && !message.empty()) {
        targetObject->SendMessage(message, Ref<SceneObject>(object()), Receiver::Optional);
    }
    event.Raise(*this);
}

}  // namespace pinloop
