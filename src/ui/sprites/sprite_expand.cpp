#include "ui/sprites/sprite_expand.h"

#include "ui/sprites/quad.h"

namespace pinloop {
namespace {

constexpr int kSide = 4;
constexpr float kSmallestScale = 1e-6f;

// The fractions at which the grid's columns (x) and rows (y) lie.
std::array<Vec2, kSide> Cuts(const Rect& inside, Vec2 scale) {
    return {Vec2(0), inside.min / scale, 1.0f - (1.0f - inside.max) / scale, Vec2(1)};
}

// An object that starts with no size, in order to pop up, gets the borders of its natural size.
float BorderScale(float scale) { return std::abs(scale) < kSmallestScale ? 1 : std::abs(scale); }

}  // namespace

void SpriteExpand::Init() {
    const auto* sprite = object().GetComponent<Sprite>();
    if (!sprite) return;
    // Any other mesh is this component's own work, or that of a sprite that slices itself.
    if (sprite->mesh().vertices.size() == kQuadCorners.size()) quad_ = sprite->mesh();
    Commit();
}

void SpriteExpand::Commit() {
    const auto* sprite = object().GetComponent<Sprite>();
    if (!sprite || quad_.vertices.empty()) return;
    const Vec3 scale = transform().localScale();
    const auto cuts = Cuts(marginRate, {BorderScale(scale.x), BorderScale(scale.y)});
    const auto pictureCuts = Cuts(marginRate, Vec2(1));

    Mesh& mesh = sprite->mesh();
    mesh.Clear();
    for (size_t row = 0; row < kSide; ++row) {
        for (size_t column = 0; column < kSide; ++column) {
            const int vertex = static_cast<int>(mesh.vertices.size());
            mesh.vertices.push_back(PointInQuad(quad_.vertices, 0, {cuts[column].x, cuts[row].y}));
            mesh.uvs.push_back(
                PointInQuad(quad_.uvs, 0, uvRate.At({pictureCuts[column].x, pictureCuts[row].y})));
            if (row + 1 == kSide || column + 1 == kSide) continue;
            for (const int corner : {0, kSide, kSide + 1, 0, kSide + 1, 1})
                mesh.triangles.push_back(vertex + corner);
        }
    }
}

}  // namespace pinloop
