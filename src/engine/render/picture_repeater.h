// Lets a mesh's picture repeat, which the atlas cannot do, by cutting the triangles at the picture's edges.
#pragma once

#include "engine/render/mesh.h"

namespace pinloop {

class PictureRepeater final {
public:
    // The mesh itself when its coordinates stay within the picture; else one that lasts until the next call.
    const Mesh& Cut(const Mesh& mesh);

private:
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Color color;
    };

    void AddRepeats(std::span<const Corner, 3> triangle);
    void AddRepeat(std::span<const Corner, 3> triangle, Vec2 repeat);
    // Keeps the part of the polygon on that `side` (1 or -1) of `edge`.
    void Clip(int axis, float edge, float side);

    Mesh cut_;
    std::vector<Corner> polygon_;
    std::vector<Corner> clipped_;
};

}  // namespace pinloop
