/*
 * Builds flat shapes as indexed triangles: quads, nine-slices and grids of tiles. The slicing and
 * tiling only work out rectangles and fractions of the picture; AddQuad turns each piece into
 * vertices after those already there, so shapes pile up until Clear. The builders leave `colors`
 * alone, so a caller that wants them adds its own, in AddQuad's corner order.
 */
#include "engine/render/mesh.h"

#include <array>

namespace pinloop {
namespace {

constexpr float kMaxTiles = 4096;

// The four cuts of one axis of a nine-slice, in local units and in fractions of the picture.
struct Cuts {
    std::array<float, 4> at;
    std::array<float, 4> uv;
};

Cuts Cut(float min, float max, float low, float high, float pixels, float unitsPerPixel) {
    return {{min, min + low * unitsPerPixel, max - high * unitsPerPixel, max},
            {0, low / pixels, 1 - high / pixels, 1}};
}

}  // namespace

void Mesh::Clear() {
    vertices.clear();
    uvs.clear();
    colors.clear();
    triangles.clear();
}

Bounds Mesh::bounds() const {
    if (vertices.empty()) return {};
    Bounds box{vertices.front(), vertices.front()};
    for (const Vec3& vertex : vertices) box.Encapsulate(vertex);
    return box;
}

void Mesh::AddQuad(const Rect& area, const Rect& uv) {
    const int first = static_cast<int>(vertices.size());
    for (const Vec2& corner : {Pivot::kBottomLeft, Pivot::kBottomRight, Pivot::kTopLeft, Pivot::kTopRight}) {
        vertices.emplace_back(glm::mix(area.min, area.max, corner), 0);
        uvs.push_back(glm::mix(uv.min, uv.max, corner));
    }
    // Both triangles run clockwise with y up and share the diagonal from bottom left to top right.
    for (const int corner : {0, 3, 1, 2, 3, 0}) triangles.push_back(first + corner);
}

void Mesh::AddSliced(const Rect& area, const Picture& picture, float unitsPerPixel) {
    // All four borders shrink together, so that round corners stay round.
    const Borders& b = picture.borders();
    // An area 0.5 wide with borders of 40 and 40 pixels allows 0.5 / 80 units a pixel: the cuts
    // fall at 0, 0.25, 0.25 and 0.5, and the middle column vanishes.
    if (b.left + b.right > 0) unitsPerPixel = std::min(unitsPerPixel, area.width() / (b.left + b.right));
    if (b.top + b.bottom > 0) unitsPerPixel = std::min(unitsPerPixel, area.height() / (b.top + b.bottom));

    const Cuts x = Cut(area.min.x, area.max.x, b.left, b.right, picture.pixelSize().x, unitsPerPixel);
    const Cuts y = Cut(area.min.y, area.max.y, b.bottom, b.top, picture.pixelSize().y, unitsPerPixel);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect cell{{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}};
            if (cell.width() <= 0 || cell.height() <= 0) continue;
            AddQuad(cell, {{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}});
        }
    }
}

void Mesh::AddTiled(const Rect& area, Vec2 tileSize) {
    // The margin keeps a rounding error from adding a sliver of a tile.
    const Vec2 count = glm::ceil(area.size() / tileSize - 1e-4f);
    // Put as a negated test so that the NaN or infinity from a tile size of 0 also ends here,
    // before the casts to int.
    if (!(count.x > 0 && count.y > 0 && count.x * count.y <= kMaxTiles)) return;
    for (int row = 0; row < static_cast<int>(count.y); ++row) {
        for (int column = 0; column < static_cast<int>(count.x); ++column) {
            const Vec2 corner = area.min + tileSize * Vec2(column, row);
            // For an area 2.5 wide and tiles of 1, the third tile ends at 2.5 and shows the
            // picture from 0 to 0.5.
            const Vec2 opposite = glm::min(area.min + tileSize * Vec2(column + 1, row + 1), area.max);
            AddQuad({corner, opposite}, {{0, 0}, (opposite - corner) / tileSize});
        }
    }
}

}  // namespace pinloop
