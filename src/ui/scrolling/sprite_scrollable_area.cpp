/*
 * Turns drags, wheel notches and set values into a position of the content along one axis, and
 * keeps the scrollbar in step. The scrolled distance and `percent_` are tied by range(), the
 * content length less the visible length. A press subscribes the area to the manager's input
 * updates. Each update then follows the finger or, after the release, lets the content coast, and
 * moves it to `destination_`. EndInteraction undoes the subscription and clears the flags of press
 * and swipe together.
 */
#include "ui/scrolling/sprite_scrollable_area.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/runtime/log.h"
#include "ui/items/sprite_ui_manager.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

constexpr float kContentMargin = 1.01f;
// How far the content can be pulled past an end, in visible lengths.
constexpr float kRubberBandLimit = 0.4f;
// A length, not a share: RubberBanded divides it by the visible length, so a shorter window has a
// stiffer band, and one of 0.5 or less has none.
constexpr float kRubberBandDrag = 0.5f;
// Below these, in units per second and in units, the content has stopped and is at its end.
constexpr float kRestingVelocity = 0.005f;
constexpr float kRestingOverrun = 0.005f;
// A pointer that has stood still this long throws nothing when it lifts.
constexpr float kFlickMemorySeconds = 0.1f;

// One exact step of a critically damped spring that pulls `offset` to 0.
void Spring(float& offset, float& velocity, float smoothSeconds, float seconds) {
    // With `smoothSeconds` 0.2 the frequency is 10 per second; an offset of 1 at rest is then
    // 0.736 after 0.1 seconds, with a velocity of -3.68. Being exact, the result does not depend
    // on how the time is cut into frames.
    const float frequency = 2 / smoothSeconds;
    const float decay = std::exp(-frequency * seconds);
    const float drift = (velocity + frequency * offset) * seconds;
    offset = (offset + drift) * decay;
    velocity = (velocity - frequency * drift) * decay;
}

}  // namespace

void SpriteScrollableArea::Describe(TypeInfo& type) {
    type.Property("Value", &SpriteScrollableArea::Value, &SpriteScrollableArea::SetValue);
}

void SpriteScrollableArea::OnEnable() {
    if (backgroundUIItem) {
        backgroundUIItem->OnDown.Add(this, &SpriteScrollableArea::OnBackgroundDown);
        backgroundUIItem->OnRelease.Add(this, &SpriteScrollableArea::OnBackgroundRelease);
        backgroundUIItem->OnWheel.Add(this, &SpriteScrollableArea::OnWheel);
    }
    if (backgroundLayoutItem) {
        backgroundLayoutItem->OnReshape.Add(this, [this](Vec2 dMin, Vec2 dMax) {
            SetVisibleAreaLength(visibleAreaLength_ + (dMax - dMin)[axis()]);
        });
    }
    if (contentLayoutContainer) {
        contentLayoutContainer->OnChangeContent.Add(
            this, [this] { SetContentLength(contentLayoutContainer->innerSize()[axis()]); });
    }
}

void SpriteScrollableArea::Start() {
    if (autoContentAndVisibleLength) CalculateContentAndVisibleLength();
    // Inactive bars count too, because ShowBarIfNeeded switches the bar off while there is nothing
    // to scroll.
    if (createAutoScrollBar && !object().GetComponentInChildren<SpriteScrollbarExt>(Inactive::Include)) {
        scrollBar = object().AddChild("AutoScrollBar").AddComponent<SpriteScrollbarExt>();
        scrollBar->InitScrollBar(visibleAreaLength_, contentLength_);
        scrollBar->SetScrollPercentWithoutEvent(percent_);
    }
    ShowBarIfNeeded();
}

void SpriteScrollableArea::Update() {
    if (!measurement_ || measurement_->screenSize == Screen::Size()) return;
    // Noted before measuring, which returns early when there is no camera; otherwise the error
    // would be logged again at every update.
    measurement_->screenSize = Screen::Size();
    CalculateContentAndVisibleLength(measurement_->contentExtra, measurement_->visibleExtra);
}

void SpriteScrollableArea::OnDisable() {
    if (backgroundUIItem) {
        backgroundUIItem->OnDown.Remove(this);
        backgroundUIItem->OnRelease.Remove(this);
        backgroundUIItem->OnWheel.Remove(this);
    }
    if (backgroundLayoutItem) backgroundLayoutItem->OnReshape.Remove(this);
    if (contentLayoutContainer) contentLayoutContainer->OnChangeContent.Remove(this);
    EndInteraction();
    // Nothing would let a stretched rubber band spring back.
    if (percent_ != Value()) SetScrollPercentWithoutEvent(percent_);
}

void SpriteScrollableArea::OnCopied(const CopyMap& copies) {
    copies.Relink(contentContainer);
    copies.Relink(backgroundUIItem);
    copies.Relink(backgroundLayoutItem);
    copies.Relink(contentLayoutContainer);
    copies.Relink(scrollBar);
    // The copy is not subscribed to the manager. With these flags still set, OnBackgroundDown
    // would ignore the press or skip the subscription.
    isBackgroundButtonDown_ = isSwipeScrollingInProgress_ = isMovingScroll_ = false;
}

void SpriteScrollableArea::SetValue(float value) {
    // `percent_` may lie outside 0..1, so setting 1 while the band is stretched to 1.1 counts as a
    // change and ends the swipe.
    if (Clamp01(value) != percent_) {
        percent_ = Clamp01(value);
        OnScroll.Raise(*this);
        EndInteraction();
        SendScrollMessage();
    }
    // Runs for an unchanged value too, because ChangeLengths relies on it to place the content for
    // the new range. Reading `percent_` instead of the argument lets a value set by a listener
    // stand.
    SetScrollPercentWithoutEvent(percent_);
}

void SpriteScrollableArea::SetScrollPercentWithoutEvent(float value) {
    percent_ = Clamp01(value);
    if (scrollBar) scrollBar->SetScrollPercentWithoutEvent(percent_);
    // The range is negative when the content is shorter than the window; the content then stays at
    // its start.
    PlaceContent(std::max(0.0f, range() * percent_));
}

Vec3 SpriteScrollableArea::ContentContainerOffset() const {
    return contentContainer->transform().localPosition() * Vec3(-1, 1, 1);
}

void SpriteScrollableArea::SetContentContainerOffset(Vec3 offset) {
    contentContainer->transform().SetLocalPosition(offset * Vec3(-1, 1, 1));
}

void SpriteScrollableArea::PlaceContent(float distance) {
    if (!contentContainer) return;
    Vec3 offset = ContentContainerOffset();
    offset[axis()] = distance;
    SetContentContainerOffset(offset);
}

SceneObject* SpriteScrollableArea::SendMessageTarget() const {
    return backgroundUIItem ? backgroundUIItem->sendMessageTarget.get() : nullptr;
}

void SpriteScrollableArea::SetSendMessageTarget(SceneObject* target) {
    if (backgroundUIItem) backgroundUIItem->sendMessageTarget = target;
}

void SpriteScrollableArea::SendScrollMessage() {
    SceneObject* target = SendMessageTarget();
    if (!target || SendMessageOnScrollMethodName.empty()) return;
    target->SendMessage(SendMessageOnScrollMethodName, Ref<SpriteScrollableArea>(this), Receiver::Optional);
}

float SpriteScrollableArea::MeasureContentLength() const {
    return Scene::GetRenderBound(*contentContainer).size()[axis()] * kContentMargin;
}

void SpriteScrollableArea::CalculateContentAndVisibleLength(float contentExtra, float visibleExtra) {
    const Camera* camera = Scene::FindCameraForObject(object());
    if (!camera) {
        Log::Error("SpriteScrollableArea.CalculateContentAndVisibleLength - scene camera not found");
        return;
    }
    measurement_ = {contentExtra, visibleExtra, Screen::Size()};
    // The way down to the corner is negative in y, hence the sign below: with the area at y 3 and
    // the bottom edge at -5, 8 units are visible.
    const Vec3 toCorner = camera->ViewportToWorldPoint(Pivot::kBottomRight) - transform().position();
    const float visible = scrollAxes == Axes::XAxis ? toCorner.x : -toCorner.y;
    ChangeLengths(MeasureContentLength() + contentExtra, visible + visibleExtra);
    if (createAutoScrollBar && scrollBar) scrollBar->UpdateScrollBar(visibleAreaLength_, contentLength_);
}

void SpriteScrollableArea::ChangeLengths(float content, float visible) {
    // Taken before the lengths change. Content of 30 in a window of 10 at 0.5 is scrolled by 10;
    // when the content grows to 50, the value becomes 10 / 40 = 0.25.
    const float distance = range() * Value();
    contentLength_ = content;
    visibleAreaLength_ = visible;
    ShowBarIfNeeded();
    // SetValue ends a press only when the value changes, so a press at 0 has to be ended here.
    if (range() <= 0) EndInteraction();
    SetValue(range() > 0 ? distance / range() : 0);
}

void SpriteScrollableArea::ShowBarIfNeeded() {
    if (scrollBar) scrollBar->object().SetActive(range() > 0);
}

void SpriteScrollableArea::OnWheel(float notches) {
    if (!allowScrollWheel || range() <= 0) return;
    const float step = scrollBar ? scrollBar->stepPercent() : WITHOUT_SCROLLBAR_FIXED_SCROLL_WHEEL_PERCENT;
    SetValue(Value() - notches * step);
}

// The background also goes down when a dragging finger comes back over it, which is no new press.
void SpriteScrollableArea::OnBackgroundDown() {
    if (!allowSwipeScrolling || range() <= 0 || isBackgroundButtonDown_) return;
    // Coasting content is still subscribed from the last press, so catching it must not subscribe
    // again.
    if (!isSwipeScrollingInProgress_) {
        SpriteUIManager& manager = SpriteUIManager::Instance();
        manager.OnInputUpdate.Add(this, &SpriteScrollableArea::OnInputUpdate);
        manager.RegisterScrollableArea(*this);
    }
    previousFinger_ = fingerAtPress_ = FingerOnAxis();
    destination_ = distanceAtPress_ = ContentContainerOffset()[axis()];
    swipeFingerId_ = backgroundUIItem->Touch().fingerId;
    isSwipeScrollingInProgress_ = false;
    isBackgroundButtonDown_ = true;
    velocity_ = 0;
}

void SpriteScrollableArea::OnBackgroundRelease() {
    if (!isBackgroundButtonDown_) return;
    // A press can catch a stretched band and lift without having become a swipe. Counting it as
    // one lets Coast spring the content back.
    if (percent_ != Value()) isSwipeScrollingInProgress_ = true;
    // EndInteraction does nothing once both flags are clear, so it has to run before the next
    // line.
    if (!isSwipeScrollingInProgress_) EndInteraction();
    isMovingScroll_ = isBackgroundButtonDown_ = false;
}

void SpriteScrollableArea::OnInputUpdate() {
    if (isBackgroundButtonDown_) FollowFinger();
    if (!isSwipeScrollingInProgress_) return;
    // Coast has by now set `destination_` to the resting place, and the call below still has to
    // move the content there after the subscription has ended.
    if (!isBackgroundButtonDown_ && !Coast()) EndInteraction();
    ScrollToDestination();
}

float SpriteScrollableArea::FingerOnAxis() const {
    const Vec3 local = transform().InverseTransformPoint(SpriteUIManager::Instance().touchWorldPosition());
    return scrollAxes == Axes::XAxis ? -local.x : local.y;
}

void SpriteScrollableArea::FollowFinger() {
    const float finger = FingerOnAxis();
    float step = finger - std::exchange(previousFinger_, finger);
    // Another finger has taken over. Moving the press point by the jump keeps the travel: pressed
    // at 2 and now at 5, a new finger at 9 moves the press point to 6, and the travel stays 3. The
    // step becomes 0, so the jump throws nothing.
    if (const int id = backgroundUIItem->Touch().fingerId; std::exchange(swipeFingerId_, id) != id) {
        fingerAtPress_ += std::exchange(step, 0.0f);
    }
    TrackVelocity(step);

    const float travel = finger - fingerAtPress_;
    if (!isSwipeScrollingInProgress_ && std::abs(travel) > SpriteUIManager::scrollBeginThreshold() &&
        !SpriteUIManager::Instance().IsalreadyScrolling(*this)) {
        BeginSwipe();
    }
    if (isSwipeScrollingInProgress_) destination_ = RubberBanded(distanceAtPress_ + travel);
}

void SpriteScrollableArea::TrackVelocity(float step) {
    const float seconds = SpriteUIManager::FrameTime();
    restingSeconds_ = step == 0 ? restingSeconds_ + seconds : 0;
    if (restingSeconds_ > kFlickMemorySeconds) velocity_ = 0;
    if (step == 0 || seconds <= 0) return;
    const float limit = SWIPE_VEL_LIMIT * std::abs(visibleAreaLength_);
    velocity_ = std::clamp(step / seconds, -limit, limit);
}

void SpriteScrollableArea::BeginSwipe() {
    isMovingScroll_ = isSwipeScrollingInProgress_ = true;
    if (createAutoScrollBar && scrollBar) scrollBar->AnimateShow();
    SpriteUIManager::Instance().ClearChildPresses(*backgroundUIItem);
}

// Past an end the content follows less and less, and stays short of `kRubberBandLimit`. With 10
// visible and a pull of 4, 4 * 0.95 is 3.8, and 4 * 3.8 / 7.8 puts it about 1.95 past the end.
// Inside the range the pull is 0 and the distance comes back unchanged.
float SpriteScrollableArea::RubberBanded(float distance) const {
    const float end = NearestInRange(distance);
    const float pull = std::abs(distance - end) * (1 - kRubberBandDrag / visibleAreaLength_);
    if (limitScrollRange || visibleAreaLength_ <= kRubberBandDrag) return end;
    const float limit = kRubberBandLimit * visibleAreaLength_;
    return end + std::copysign(limit * pull / (pull + limit), distance - end);
}

bool SpriteScrollableArea::Coast() {
    const float seconds = SpriteUIManager::FrameTime();
    velocity_ -= SCROLLDAMPING * velocity_ * seconds;
    const float end = NearestInRange(destination_);
    if (float overrun = destination_ - end; overrun != 0) {
        Spring(overrun, velocity_, BOUNCEBACKTIME, seconds);
        destination_ = end + overrun;
    } else {
        destination_ += velocity_ * seconds;
    }

    const float inRange = NearestInRange(destination_);
    const bool blocked = limitScrollRange && destination_ != inRange;
    // The velocity also passes through 0 where the spring turns round, far from its end.
    const bool settled =
        std::abs(velocity_) < kRestingVelocity && std::abs(destination_ - inRange) < kRestingOverrun;
    if (!blocked && !settled) return true;
    destination_ = inRange;
    return false;
}

void SpriteScrollableArea::ScrollToDestination() {
    if (range() <= 0 || destination_ / range() == percent_) return;
    // Not clamped: with a range of 20 and a destination of 22 the value is 1.1, which the bar
    // shows as a squashed thumb.
    percent_ = destination_ / range();
    PlaceContent(destination_);
    if (scrollBar) scrollBar->SetScrollPercentWithoutEvent(percent_);
    OnScroll.Raise(*this);
    SendScrollMessage();
}

void SpriteScrollableArea::EndInteraction() {
    // Also keeps SetValue from starting the bar's fade when no press or swipe is under way.
    if (!isBackgroundButtonDown_ && !isSwipeScrollingInProgress_) return;
    isBackgroundButtonDown_ = isSwipeScrollingInProgress_ = isMovingScroll_ = false;
    velocity_ = 0;
    if (createAutoScrollBar && scrollBar && isActiveAndEnabled()) scrollBar->AnimateHide();
    if (SpriteUIManager* manager = SpriteUIManager::Existing()) {
        manager->OnInputUpdate.Remove(this);
        manager->UnRegisterScrollableArea(*this);
    }
}

}  // namespace pinloop
