// A rectangle with a colour at each corner.
#pragma once

#include "ui/shapes/flat_shape.h"

namespace pinloop {

class PlaneMeshObject final : public FlatShape {
public:
    // The first of `colors`; white when there are none.
    Color color() const override { return colors.empty() ? Colors::kWhite : colors.front(); }
    // Overwrites all of `colors`, unless the first is that colour already.
    void SetColor(Color value) override;

    Rect region{{-1, -1}, {1, 1}};
    Rect uv = kWholePicture;
    Vec2 scale{1, 1};
    // Bottom left, top left, bottom right, top right. Any other number of them is ignored.
    std::vector<Color> colors;

private:
    Mesh MakeMesh() const override;
};

}  // namespace pinloop
