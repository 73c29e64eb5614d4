/*
 * Runs one press at a time, from a touch that begins on an item to its end. The touch is cast
 * through the cameras; the item hit and its parents form the pressed list, innermost first, and
 * later frames feed the touch to the front of that list. The press ends in Release, or in cancels
 * when the touch or an item is lost or a drag has taken over. The same class measures a millimetre
 * for the touch thresholds and hands on the mouse wheel.
 */
#include "ui/items/sprite_ui_manager.h"

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/runtime/log.h"
#include "engine/runtime/time.h"
#include "foundation/tools/zt_tool.h"
#include "ui/items/sprite_ui_item.h"
#include "ui/scrolling/sprite_scrollable_area.h"
#include "ui/ui_events.h"

namespace pinloop {
namespace {

constexpr float kLongestFrameSeconds = 0.1f;

struct ManagerSlot {
    Ref<SpriteUIManager> instance;
};

void LogTimeOnce(bool& logged, const char* eventName) {
    if (std::exchange(logged, true)) return;
    UiEvents::Get().LogEvent(eventName, {fmt::format("{}", static_cast<float>(Time::RealTime()))});
}

template <class Predicate>
const Touch* FindTouch(Predicate predicate) {
    const auto touches = Input::Touches();
    const auto found = std::find_if(touches.begin(), touches.end(), predicate);
    return found == touches.end() ? nullptr : &*found;
}

}  // namespace

SpriteUIManager& SpriteUIManager::Instance() {
    Ref<SpriteUIManager>& instance = State<ManagerSlot>().instance;
    if (!instance) instance = SceneObject::Create("+SpriteUIManager").AddComponent<SpriteUIManager>();
    return *instance;
}

SpriteUIManager* SpriteUIManager::Existing() { return State<ManagerSlot>().instance.get(); }

float SpriteUIManager::buttonExpandThreshold() {
    return BUTTON_EXPAND_THRESHOLD_MILLIMETER * Instance().worldPerMillimeter_;
}

float SpriteUIManager::scrollBeginThreshold() {
    return SCROLL_BEGIN_THRESHOLD_MILLIMETER * Instance().worldPerMillimeter_;
}

float SpriteUIManager::PIXEL_TO_MILLIMETER() { return Instance().millimetersPerPixel_; }

// Unscaled, so that holds are timed while game time stands still too; a hitch of 0.5 s counts as
// 0.1.
float SpriteUIManager::FrameTime() { return std::min(Time::UnscaledDeltaTime(), kLongestFrameSeconds); }

void SpriteUIManager::Awake() {
    // While one manager holds the slot, a second one that wakes switches itself off.
    if (Existing() && Existing() != this) {
        Log::Info("SpriteUIManager.Awake - discarding an unnecessary instance");
        SetEnabled(false);
        Destroy();
        return;
    }
    State<ManagerSlot>().instance = this;
    if (!object().children().empty()) {
        Log::Error("SpriteUIManager.Awake - the manager's object outlives scenes and must have no children");
    }
    object().KeepAcrossScenes();
    // Gives the thresholds a value before the first press; BeginPress measures again with the
    // camera that was hit.
    if (const Camera* camera = Camera::Main()) Measure(*camera);
}

void SpriteUIManager::Measure(const Camera& camera) {
    worldPerMillimeter_ = ZTTool::ConvertMillimeterToWorldLength(&camera, 1);
    millimetersPerPixel_ = ZTTool::ConvertPixelToMillimeter(&camera, 1);
    if (worldPerMillimeter_ == 0) {
        Log::Error("SpriteUIManager - buttonExpandThreshold is 0. Please set the main camera properly.");
    }
}

void SpriteUIManager::LateUpdate() {
    // Following comes before beginning: FollowedTouch takes a touch in its Began phase for a lost
    // one, so a press begun earlier in the same frame would be cancelled at once.
    if (!pressed_.empty()) FollowPress();
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began && pressed_.empty()) BeginPress(touch);
    }
    if (Input::WheelDelta() != 0) TurnWheel();
    OnInputUpdate.Raise();
}

SpriteUIManager::Hit SpriteUIManager::Cast(Vec2 screenPoint) {
    const std::vector<View*>& views = View::All();
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        auto* camera = dynamic_cast<Camera*>(*view);
        if (!camera) continue;
        // The first collider hit ends the search even if it carries no item, so it shields
        // whatever the remaining cameras would find there.
        if (const auto hit = Physics::Raycast(*camera, screenPoint)) {
            return {camera, hit->collider->object().GetComponent<SpriteUIItem>()};
        }
    }
    return {};
}

void SpriteUIManager::BeginPress(const Touch& touch) {
    LogTimeOnce(loggedFirstTouch_, "firstTouchTime");
    const Hit hit = Cast(touch.position);
    if (!hit.item) return;
    LogTimeOnce(loggedFirstPress_, "firstPressingUIItemTime");
    Measure(*hit.camera);
    pressCamera_ = hit.camera;
    pressPosition_ = touch.position;
    touchWorldPosition_ = hit.camera->ScreenToWorldPoint(touch.position);
    fingerId_ = touch.fingerId;
    isDrag_ = false;
    // Filled before Press, whose listeners may already call ClearChildPresses. A button in a list
    // gives button, list.
    for (SpriteUIItem* item = hit.item; item; item = item->ParentUIItem()) pressed_.emplace_back(item);
    hit.item->Press(touch);
}

void SpriteUIManager::FollowPress() {
    DropLostItems();
    const Touch* touch = FollowedTouch();
    // Without a touch this empties the list, so the return below also guards the uses of the
    // touch.
    if (!touch) CancelInnermost(pressed_.size());
    if (pressed_.empty()) return;

    // A reference of its own, because listeners called from Hold may change the list.
    const Ref<SpriteUIItem> item = pressed_.front();
    Hold(*item, *touch);
    if (touch->phase != TouchPhase::Ended) return;
    if (isDrag_) {
        CancelInnermost(pressed_.size());
    } else {
        pressed_.clear();
        item->Release();
    }
}

// Null when the touch was cancelled. That may have happened unseen, while the game was paused.
const Touch* SpriteUIManager::FollowedTouch() {
    const Touch* own = FindTouch([this](const Touch& touch) { return touch.fingerId == fingerId_; });
    // A Began phase under the followed id means that a new touch has taken the id and the old one
    // is over.
    if (!own || own->phase == TouchPhase::Began || own->phase == TouchPhase::Canceled) return nullptr;
    if (!own->lifted() || !isDrag_) return own;
    // When the finger lifts during a drag, another that is still down takes the drag over.
    const Touch* successor = FindTouch([](const Touch& touch) { return !touch.lifted(); });
    if (!successor) return own;
    fingerId_ = successor->fingerId;
    return successor;
}

void SpriteUIManager::Hold(SpriteUIItem& item, const Touch& touch) {
    if (pressCamera_) touchWorldPosition_ = pressCamera_->ScreenToWorldPoint(touch.position);
    item.UpdateTouch(touch);
    const SpriteUIItem* over = ItemUnder(item, touch);
    SpriteUIItem* follower = item.CurrentOverUIItem(over);
    if (!follower) return;
    if (follower->Encloses(over)) {
        follower->HoverOver(over);
    } else {
        follower->HoverOut(over);
    }
}

// A button in a list does not grow its touch area, so it may shrink away from a finger resting on its rim.
// That finger has not left it.
const SpriteUIItem* SpriteUIManager::ItemUnder(const SpriteUIItem& held, const Touch& touch) const {
    const SpriteUIItem* over = Cast(touch.position).item;
    const float travel = glm::distance(touch.position, pressPosition_) * millimetersPerPixel_;
    // Travel is counted from where the press began; beyond the threshold, the item that the cast
    // finds is taken as it is.
    return over && over->Encloses(&held) && travel <= SCROLL_BEGIN_THRESHOLD_MILLIMETER ? &held : over;
}

// What was inside a lost item goes with it; its parents carry on.
void SpriteUIManager::DropLostItems() {
    // Goes from the outermost inwards, so the widest loss wins: in button, list, page with the
    // list lost, count is 2 and the page stays.
    for (size_t count = pressed_.size(); count > 0; --count) {
        const Ref<SpriteUIItem>& item = pressed_[count - 1];
        if (item && !item->wasDisabledSincePress()) continue;
        // The parents that remain will now end with a cancel and not with a click.
        isDrag_ = true;
        CancelInnermost(count);
        return;
    }
}

void SpriteUIManager::CancelInnermost(size_t count) {
    for (; count > 0 && !pressed_.empty(); --count) {
        // Taken off the list before CancelPress, since its listeners may come back to this list.
        const Ref<SpriteUIItem> item = pressed_.front();
        pressed_.erase(pressed_.begin());
        if (item) item->CancelPress();
    }
}

void SpriteUIManager::ClearChildPresses(const SpriteUIItem& item) {
    const auto found = std::find(pressed_.begin(), pressed_.end(), &item);
    if (found == pressed_.end()) return;
    isDrag_ = true;
    // The item's position is the number of those inside it: in button, list, a call for the list
    // cancels the button alone.
    CancelInnermost(static_cast<size_t>(found - pressed_.begin()));
}

void SpriteUIManager::TurnWheel() {
    for (SpriteUIItem* item = Cast(Input::PointerPosition()).item; item; item = item->ParentUIItem()) {
        item->OnWheel.Raise(Input::WheelDelta());
    }
}

void SpriteUIManager::RegisterScrollableArea(SpriteScrollableArea& area) {
    // Keeps an area from being listed twice and clears out those that are gone.
    UnRegisterScrollableArea(area);
    scrollableAreas_.emplace_back(area);
}

void SpriteUIManager::UnRegisterScrollableArea(const SpriteScrollableArea& area) {
    std::erase_if(scrollableAreas_, [&area](const auto& listed) { return !listed || listed == &area; });
}

bool SpriteUIManager::IsalreadyScrolling(const SpriteScrollableArea& area) const {
    // The area passed in is left out, so its own movement does not count.
    return std::any_of(scrollableAreas_.begin(), scrollableAreas_.end(), [&area](const auto& listed) {
        return listed && listed.get() != &area && listed->IsMovingScroll();
    });
}

}  // namespace pinloop
