// Colours the canvas graphic on its object with a gradient from its lowest vertex to its highest.
#pragma once

#include "engine/canvas/graphics.h"

namespace pinloop {

class MeshGradient final : public canvas::MeshEffect {
public:
    // A mesh without height takes the top colour.
    void ModifyMesh(Mesh& mesh) const override;

    Color32 topColor{255, 255, 255, 255};
    Color32 bottomColor{0, 0, 0, 255};
};

}  // namespace pinloop
