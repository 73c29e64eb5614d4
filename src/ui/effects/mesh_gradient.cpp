#include "ui/effects/mesh_gradient.h"

namespace pinloop {

void MeshGradient::ModifyMesh(Mesh& mesh) const {
    if (!isActiveAndEnabled() || mesh.vertices.empty()) return;
    const Bounds bounds = mesh.bounds();
    const float height = bounds.size().y;
    mesh.colors.clear();
    for (const Vec3& vertex : mesh.vertices) {
        const float share = height > 0 ? (vertex.y - bounds.min.y) / height : 1;
        mesh.colors.push_back(Lerp(bottomColor.ToColor(), topColor.ToColor(), share));
    }
}

}  // namespace pinloop
