// Finds the UI item under the finger and leads it through the press, once a frame, after every `Update`.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace pinloop {

class Camera;
class SpriteScrollableArea;
class SpriteUIItem;

// A touch goes to the nearest collider of the front-most camera that has one under it, so a collider without
// an item, such as a curtain, swallows it. One press is followed at a time.
class SpriteUIManager final : public Component {
public:
    static constexpr float BUTTON_EXPAND_THRESHOLD_MILLIMETER = 9;
    static constexpr float SCROLL_BEGIN_THRESHOLD_MILLIMETER = 1;

    // Made on first use; it survives engine-scene loads.
    static SpriteUIManager& Instance();
    // Null when there is none, for callers that are going away themselves.
    static SpriteUIManager* Existing();

    // The first two are world lengths. All three are measured at wake with the main camera, and again at each
    // press with the camera that took it, so they hold at any window size.
    static float buttonExpandThreshold();
    static float scrollBeginThreshold();
    static float PIXEL_TO_MILLIMETER();
    // The UI clock's step: real time, capped after a hitch.
    static float FrameTime();

    // Where the followed finger is, or last was, in the world of the camera that took its press.
    Vec3 touchWorldPosition() const { return touchWorldPosition_; }
    // Turns the press into a drag of `item`: the items inside it are let go without a click, and another
    // finger may take over when this one lifts.
    void ClearChildPresses(const SpriteUIItem& item);

    void RegisterScrollableArea(SpriteScrollableArea& area);
    void UnRegisterScrollableArea(const SpriteScrollableArea& area);
    // Whether a registered area other than this one is being swiped.
    bool IsalreadyScrolling(const SpriteScrollableArea& area) const;

    // Every frame, after the items have heard of the frame's touches.
    Event<> OnInputUpdate;

private:
    struct Hit {
        Camera* camera = nullptr;
        SpriteUIItem* item = nullptr;
    };

    void Awake() override;
    void LateUpdate() override;

    static Hit Cast(Vec2 screenPoint);
    void Measure(const Camera& camera);
    void BeginPress(const Touch& touch);
    void FollowPress();
    const Touch* FollowedTouch();
    void Hold(SpriteUIItem& item, const Touch& touch);
    const SpriteUIItem* ItemUnder(const SpriteUIItem& held, const Touch& touch) const;
    void DropLostItems();
    void CancelInnermost(size_t count);
    void TurnWheel();

    // The item under the press, then its parents. Each is held, because any of them may be destroyed.
    std::vector<Ref<SpriteUIItem>> pressed_;
    std::vector<Ref<SpriteScrollableArea>> scrollableAreas_;
    Ref<Camera> pressCamera_;
    Vec2 pressPosition_{0, 0};
    Vec3 touchWorldPosition_{0, 0, 0};
    int fingerId_ = 0;
    float worldPerMillimeter_ = 0;
    float millimetersPerPixel_ = 0;
    // The press can no longer end in a click.
    bool isDrag_ = false;
    bool loggedFirstTouch_ = false;
    bool loggedFirstPress_ = false;
};

}  // namespace pinloop
