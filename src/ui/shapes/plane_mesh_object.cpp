/*
 * Makes a rectangle of two triangles; a new colour rebuilds the whole mesh.
 */
#include "ui/shapes/plane_mesh_object.h"

namespace pinloop {

void PlaneMeshObject::SetColor(Color value) {
    if (colors.empty() || value == color()) return;
    std::ranges::fill(colors, value);
    BuildMesh();
}

Mesh PlaneMeshObject::MakeMesh() const {
    Mesh mesh;
    for (const Vec2& corner : {Pivot::kBottomLeft, Pivot::kTopLeft, Pivot::kBottomRight, Pivot::kTopRight}) {
        mesh.vertices.emplace_back(region.At(corner) * scale, 0);
        mesh.uvs.push_back(uv.At(corner));
    }
    // Both run clockwise: bottom left, top left, top right, then bottom left, top right, bottom
    // right.
    mesh.triangles = {0, 1, 3, 0, 3, 2};
    if (colors.size() == mesh.vertices.size()) mesh.colors = colors;
    return mesh;
}

}  // namespace pinloop
