// A rectangle that is laid out inside its parent's.
#pragma once

#include "engine/scene/scene_object.h"

namespace pinloop {

// The anchors are fractions of the parent's rectangle. The size is the distance between them plus
// `sizeDelta`, and `anchoredPosition` moves the pivot from its place between them. The canvas sets the
// object's local position from these every frame.
class RectTransform final : public Component {
public:
    // A child of a fixed size, whose `anchor` point lies at `position` from the same point of the parent.
    static RectTransform& Add(SceneObject& parent, std::string name, Vec2 position, Vec2 size,
                              Vec2 anchor = Pivot::kCenter);
    // A child that fills its parent, less a margin.
    static RectTransform& AddFilling(SceneObject& parent, std::string name, Vec2 margin = {0, 0});

    // In local units around the pivot.
    Rect rect() const;
    // On a canvas, world units are screen pixels from the bottom left.
    Rect worldRect() const;
    void ApplyLayout() const;

    Vec2 anchorMin = Pivot::kCenter;
    Vec2 anchorMax = Pivot::kCenter;
    Vec2 pivot = Pivot::kCenter;
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

private:
    Rect parentRect() const;
};

}  // namespace pinloop
