/*
 * Builds hole outlines as triangle fans, and the ring-shaped cover around one. The shapes differ
 * only in the corner count and the radius that `Fan` asks for at each corner. `Surround` skips
 * vertex 0 and reads the rest as the rim in order, so it depends on the layout that `Fan`
 * produces.
 */
#include "ui/transitions/hole_meshes.h"

namespace pinloop {
namespace {

constexpr int kTracedCorners = 180;
constexpr uint8_t kHalfOpaque = 128;

// `radiusAt(corner, direction)` says how far out each corner lies. The first points up.
template <class Radius>
Mesh Fan(std::string name, int corners, Radius radiusAt) {
    Mesh fan;
    fan.name = std::move(name);
    fan.vertices.emplace_back(0, 0, 0);
    for (int corner = 0; corner < corners; ++corner) {
        const Vec2 direction =
            Rotated({0, 1}, -360.0f * static_cast<float>(corner) / static_cast<float>(corners));
        fan.vertices.emplace_back(direction * radiusAt(corner, direction), 0);
        // The remainder closes the fan: with 6 corners the last triangle is 0, 6, 1.
        fan.triangles.insert(fan.triangles.end(), {0, corner + 1, (corner + 1) % corners + 1});
    }
    return fan;
}

Mesh RegularFan(std::string name, int corners) {
    return Fan(std::move(name), corners, [](int, Vec2) { return 1.0f; });
}

float OpaqueReach(const Bitmap& image, Vec2 direction) {
    const Vec2 half = Vec2(image.size) * 0.5f;
    const int steps = image.size.x;
    // Walks outwards until a pixel is less than half opaque. An image 100 wide is sampled at 0.01
    // to 0.99. Starting at 1 keeps the radius above 0, which `Surround` needs to normalise the
    // corner.
    for (int step = 1; step < steps; ++step) {
        const float radius = static_cast<float>(step) / static_cast<float>(steps);
        // The y is negated because image rows count downwards while the mesh's y points up.
        const Vec2i pixel(half + half * radius * Vec2(direction.x, -direction.y));
        if (image.At(pixel.x, pixel.y).a < kHalfOpaque) return radius;
    }
    return 1;
}

}  // namespace

Mesh HoleMeshes::GetStarMesh() {
    // Five tips at radius 1, with the corners between them at 0.5.
    return Fan("Star Mesh", 10, [](int corner, Vec2) { return corner % 2 == 0 ? 1.0f : 0.5f; });
}

Mesh HoleMeshes::GetCircleMesh() { return RegularFan("Circle Mesh", 30); }

Mesh HoleMeshes::GetHexagonMesh() { return RegularFan("Hexagon Mesh", 6); }

Mesh HoleMeshes::Trace(const Bitmap& image) {
    return Fan("Traced Mesh", kTracedCorners,
               [&](int, Vec2 direction) { return OpaqueReach(image, direction); });
}

void HoleMeshes::Surround(const Mesh& hole, float degrees, float scale, float reach, Mesh& cover) {
    cover.Clear();
    const int corners = static_cast<int>(hole.vertices.size()) - 1;
    for (int corner = 0; corner < corners; ++corner) {
        const Vec2 rim = Rotated(Vec2(hole.vertices[static_cast<size_t>(corner) + 1]), degrees);
        cover.vertices.emplace_back(rim * scale, 0);
        // Takes its direction from the unscaled rim, so that a shut hole, with scale 0, still has
        // a proper outer edge.
        cover.vertices.emplace_back(glm::normalize(rim) * reach, 0);
        const int here = 2 * corner;
        const int next = 2 * ((corner + 1) % corners);
        // Two triangles fill the gap up to the next corner. Even indices are on the rim, odd ones
        // outside: corner 0 gives 0, 1, 3 and 0, 3, 2.
        cover.triangles.insert(cover.triangles.end(), {here, here + 1, next + 1, here, next + 1, next});
    }
}

}  // namespace pinloop
