/*
 * Shifts its object each frame by the share of the spare view that belongs to its edge.
 */
#include "ui/layout/edge_anchor.h"

#include "engine/render/screen.h"
#include "ui/layout/look.h"

namespace pinloop {

SceneObject& EdgeAnchor::Add(SceneObject& parent, std::string name, Vec2 edge) {
    return parent.AddChild(std::move(name)).AddComponent<EdgeAnchor>(edge).object();
}

void EdgeAnchor::Follow() {
    const Vec2 fit = Screen::Size() / look::kViewSize;
    // The smaller ratio makes the whole design fit, so the spare is never negative: a 10 by 20
    // design on 1000 by 2500 pixels gives a 10 by 25 view and (0, 5) to spare.
    const Vec2 spare = Screen::Size() / std::min(fit.x, fit.y) - look::kViewSize;
    transform().SetLocalPosition({spare * (edge_ - Pivot::kCenter), transform().localPosition().z});
}

}  // namespace pinloop
