// A window onto part of the scene tree that fills the screen: the base of cameras and canvases.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"

namespace pinloop {

// A view with a `scope` shows that subtree and claims it, so screens and popups can share the origin without
// seeing each other. A view without one shows whatever no view has claimed. Touches follow the same rule.
class View : public Component {
public:
    // The enabled views, back to front.
    static const std::vector<View*>& All();
    // The front-most view that shows the object, or null.
    static View* Showing(const SceneObject& object);

    // The part of the world that fills the screen.
    virtual Rect worldRect() const = 0;
    // Greater is drawn later.
    virtual float drawOrder() const = 0;

    // Screen points are pixels from the bottom left, viewport points fractions of the screen.
    Vec3 ScreenToWorldPoint(Vec2 screenPoint) const;
    Vec3 ViewportToWorldPoint(Vec2 viewportPoint) const;
    Vec2 WorldToScreenPoint(Vec3 worldPoint) const;

    // Calls `visit(object, clip)` for each active object that it shows, in tree order. `clip` is the world
    // rectangle that the object is cut to.
    using Visitor = std::function<void(SceneObject&, const Rect&)>;
    void ForEachShown(const Visitor& visit) const;

    Ref<SceneObject> scope;
    // A bit for each layer that it shows.
    uint32_t cullingMask = ~0u;
    // When set, the view first fills the screen with it.
    std::optional<Color> background;

protected:
    void Awake() override;
    void OnCopied(const CopyMap& copies) override { copies.Relink(scope); }
};

}  // namespace pinloop
