// A list that scrolls along one axis: by drag, with momentum and a rubber band at its ends, and by mouse
// wheel.
#pragma once

#include <optional>

#include "ui/items/sprite_ui_item.h"
#include "ui/scrolling/sprite_scrollbar_ext.h"
#include "ui/scrolling/sprite_ui_layout.h"

namespace pinloop {

// The area's object sits at the top (or left) edge of the window onto the content. Put the content under the
// background item's object and in front of its collider, give the background `registerPressFromChildren`, and
// give the buttons in the content `isChildOfAnotherUIItem` without `isHoverEnabled`.
class SpriteScrollableArea final : public Component {
public:
    enum class Axes { XAxis, YAxis };

    // Seconds.
    static constexpr float BOUNCEBACKTIME = 0.2f;
    // The share of its velocity that momentum loses in a second.
    static constexpr float SCROLLDAMPING = 2;
    // Visible lengths per second.
    static constexpr float SWIPE_VEL_LIMIT = 7;
    static constexpr float WITHOUT_SCROLLBAR_FIXED_SCROLL_WHEEL_PERCENT = 0.1f;

    static void Describe(TypeInfo& type);

    // From 0 at the start of the content to 1 at its end. Setting another value ends a press or a swipe.
    float Value() const { return Clamp01(percent_); }
    void SetValue(float value);
    void SetScrollPercentWithoutEvent(float value);

    // Changing a length keeps the scrolled distance, as far as the new range allows.
    float ContentLength() const { return contentLength_; }
    void SetContentLength(float length) { ChangeLengths(length, visibleAreaLength_); }
    float VisibleAreaLength() const { return visibleAreaLength_; }
    void SetVisibleAreaLength(float length) { ChangeLengths(contentLength_, length); }
    float MeasureContentLength() const;
    // Measures the content's renderers, and the way from the area to the screen's bottom or right edge; and
    // does so again whenever the screen changes its size.
    void CalculateContentAndVisibleLength(float contentExtra = 0, float visibleExtra = 0);

    // True from the start of a swipe until the finger lifts.
    bool IsMovingScroll() const { return isMovingScroll_; }
    // The content's local position with x negated, so that it grows with the scrolled distance on both axes.
    Vec3 ContentContainerOffset() const;
    void SetContentContainerOffset(Vec3 offset);
    // The background item's.
    SceneObject* SendMessageTarget() const;
    void SetSendMessageTarget(SceneObject* target);

    Event<SpriteScrollableArea&> OnScroll;
    std::string SendMessageOnScrollMethodName;

    Ref<SceneObject> contentContainer;
    // These three are read when the area is enabled.
    Ref<SpriteUIItem> backgroundUIItem;
    Ref<SpriteUILayout> backgroundLayoutItem;
    Ref<SpriteUILayoutContainer> contentLayoutContainer;
    Ref<SpriteScrollbarExt> scrollBar;
    Axes scrollAxes = Axes::YAxis;
    bool allowSwipeScrolling = true;
    bool allowScrollWheel = true;
    bool createAutoScrollBar = false;
    bool autoContentAndVisibleLength = false;
    // No rubber band: the content stops dead at its ends.
    bool limitScrollRange = false;

private:
    struct Measurement {
        float contentExtra;
        float visibleExtra;
        Vec2 screenSize;
    };

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnCopied(const CopyMap& copies) override;

    int axis() const { return scrollAxes == Axes::XAxis ? 0 : 1; }
    float range() const { return contentLength_ - visibleAreaLength_; }
    float NearestInRange(float distance) const { return std::max(0.0f, std::min(distance, range())); }
    void ChangeLengths(float content, float visible);
    void ShowBarIfNeeded();
    void PlaceContent(float distance);
    void SendScrollMessage();

    void OnBackgroundDown();
    void OnBackgroundRelease();
    void OnWheel(float notches);
    void OnInputUpdate();
    float FingerOnAxis() const;
    void FollowFinger();
    void TrackVelocity(float step);
    void BeginSwipe();
    float RubberBanded(float distance) const;
    // False once the content has come to rest.
    bool Coast();
    void ScrollToDestination();
    void EndInteraction();

    float contentLength_ = 1;
    float visibleAreaLength_ = 1;
    // Leaves 0..1 while the rubber band is stretched.
    float percent_ = 0;
    std::optional<Measurement> measurement_;

    // Local lengths along the axis, growing in the direction that scrolls forward.
    float fingerAtPress_ = 0;
    float previousFinger_ = 0;
    float distanceAtPress_ = 0;
    float destination_ = 0;
    float velocity_ = 0;
    float restingSeconds_ = 0;
    int swipeFingerId_ = 0;
    bool isBackgroundButtonDown_ = false;
    bool isSwipeScrollingInProgress_ = false;
    bool isMovingScroll_ = false;
};

}  // namespace pinloop
