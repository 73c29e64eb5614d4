/*
 * Builds the disc as a fan around its centre and the ring as a closed strip, both from the same
 * rim directions, with the blend left to the vertex colours.
 */
#include "ui/shapes/plane_round_spot_object.h"

namespace pinloop {
namespace {

void AddVertex(Mesh& mesh, Vec3 position, Color color) {
    mesh.vertices.push_back(position);
    mesh.uvs.emplace_back(0, 0);
    mesh.colors.push_back(color);
}

}  // namespace

Mesh PlaneRoundSpotObject::MakeDisc() const {
    Mesh mesh;
    for (int i = 0; i < divideCount; ++i) {
        AddVertex(mesh, RimDirection(i) * outerRadius, outerColor);
        // The centre is added after the rim, so its index is `divideCount`: with 36 segments the
        // last triangle is 36, 35, 0.
        mesh.triangles.insert(mesh.triangles.end(), {divideCount, i, (i + 1) % divideCount});
    }
    AddVertex(mesh, Vec3(0), innerColor);
    return mesh;
}

Mesh PlaneRoundSpotObject::MakeRing() const {
    Mesh mesh;
    for (int i = 0; i < divideCount; ++i) {
        AddVertex(mesh, RimDirection(i) * innerRadius, innerColor);
        AddVertex(mesh, RimDirection(i) * outerRadius, outerColor);
        // Inner vertices are even and outer ones odd. The remainder closes the ring: segment 35 of
        // 36 has 70 and joins 0.
        const int own = 2 * i, next = 2 * ((i + 1) % divideCount);
        mesh.triangles.insert(mesh.triangles.end(), {own, own + 1, next + 1, own, next + 1, next});
    }
    return mesh;
}

Vec3 PlaneRoundSpotObject::RimDirection(int segment) const {
    // The half segment gives 4 segments a first corner at 45 degrees, and so a square with level
    // sides.
    const float angle = (static_cast<float>(segment) + 0.5f) * 2 * kPi / static_cast<float>(divideCount);
    return {std::sin(angle), std::cos(angle), 0};
}

void PlaneRoundSpotObject::Recolor(Color inner, Color outer) {
    if (inner == innerColor) return;
    innerColor = inner;
    outerColor = outer;
    BuildMesh();
}

}  // namespace pinloop
