// Stretches the renderer on its object to cover the screen, once, at its start.
#pragma once

#include "engine/render/camera.h"

namespace pinloop {

// A sliced or tiled sprite gets new dimensions, under a camera that fits the width or the height. Anything
// else is scaled on both axes.
class Stretcher final : public Component {
public:
    enum class STRETCH_SIDE { VIRTICAL, HORIZONTAL, BOTH };

    Ref<SpriteCamera> cam;
    // Both apply to dimensions only.
    STRETCH_SIDE side = STRETCH_SIDE::BOTH;
    bool rateMaintain = true;

private:
    void Start() override;
    void OnCopied(const CopyMap& copies) override { copies.Relink(cam); }

    Vec2 Stretched(Vec2 dimensions) const;
    void StretchByScale(Renderer& renderer);
};

}  // namespace pinloop
