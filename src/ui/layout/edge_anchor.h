// Lets part of a layout follow an edge of the view on screens that are taller or wider than the design.
#pragma once

#include "engine/scene/scene_object.h"

namespace pinloop {

// The object sits at the origin on a screen of the design's shape, so its children keep their design
// positions.
class EdgeAnchor final : public Component {
public:
    // `edge` is a `Pivot`.
    static SceneObject& Add(SceneObject& parent, std::string name, Vec2 edge);

    explicit EdgeAnchor(Vec2 edge) : edge_(edge) {}

private:
    void OnEnable() override { Follow(); }
    void Update() override { Follow(); }
    void Follow();

    Vec2 edge_;
};

}  // namespace pinloop
