// The canvas's scroll view: its rectangle is a window onto a content that the finger drags.
#pragma once

#include <optional>

#include "engine/canvas/event_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/event.h"

namespace pinloop::canvas {

// The content is a child of the view's object. A drag needs a graphic that catches the touch, on the view or
// inside it. A `ClipRegion` on the view's object is kept at the view's rectangle.
class ScrollRect : public Component, public IPointerHandler {
public:
    // What happens at the content's ends.
    enum class MovementType { Unrestricted, Elastic, Clamped };

    bool OnPointer(const PointerEvent& event) final;

    // From (0, 0), with the content's bottom left in view, to (1, 1); 0 on an axis where all of it is.
    Vec2 normalizedPosition() const;
    void StopMovement() { velocity_ = {0, 0}; }

    // Carries the normalized position, in each frame in which the content moved or a size changed.
    Event<Vec2> onValueChanged;

    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // The content glides on after a drag.
    bool inertia = true;

protected:
    virtual void OnInitializePotentialDrag(const PointerEvent& event);
    virtual void OnBeginDrag(const PointerEvent& event);
    virtual void OnDrag(const PointerEvent& event);
    virtual void OnEndDrag(const PointerEvent& event);

private:
    struct Pose {
        Vec2 position;
        Vec2 contentSize;
        Vec2 viewSize;

        bool operator==(const Pose&) const = default;
    };

    void LateUpdate() override;
    void OnDisable() override;
    void OnCopied(const CopyMap& copies) override;

    Rect viewRect() const;
    Vec2 freeAxes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    Vec2 LocalPointer(const PointerEvent& event) const;
    // The content's anchored positions at which it covers the view.
    Rect RestingRange() const;
    Vec2 Overrun(Vec2 position) const;
    void PlaceContent(Vec2 position);
    void Glide(float seconds);

    // From the pointer to the content's position, while it is dragged.
    std::optional<Vec2> grip_;
    Vec2 velocity_{0, 0};
    std::optional<Pose> lastPose_;
};

}  // namespace pinloop::canvas
