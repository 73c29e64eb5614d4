/*
 * Lays a nine-slice out and writes its mesh into arrays that the caller owns. LayOut splits each
 * direction into three bands, and the counting, the indices and the positions all start from it,
 * so they agree when given the same sprite and slicing. Ask for the counts first and size the
 * arrays by them; indices and positions can then be filled in either order.
 */
#include "ui/sprites/sprite_geom_gen.h"

#include <stdexcept>

#include "ui/sprites/quad.h"

namespace pinloop {
namespace {

// In pixels and in repeats: what is less than this is a rounding error.
constexpr float kSliver = 1e-3f;

// A band's number is also the index of its lower cut, and the next number that of its upper cut.
enum Band : size_t { kLow, kMiddle, kHigh };

// Each region's band across and up, in the order of the vertices.
constexpr std::array<std::array<Band, 2>, 9> kRegions{{{kLow, kLow},
                                                       {kHigh, kLow},
                                                       {kLow, kHigh},
                                                       {kHigh, kHigh},
                                                       {kMiddle, kLow},
                                                       {kMiddle, kHigh},
                                                       {kLow, kMiddle},
                                                       {kHigh, kMiddle},
                                                       {kMiddle, kMiddle}}};

// The three bands of one direction.
struct Axis {
    float size() const { return cuts.back(); }

    // In world units from the lower edge, and in fractions of the sprite.
    std::array<float, 4> cuts, fractions;
    // How often each band shows its part of the picture. A fraction cuts the last tile, and 0
    // leaves the band out.
    std::array<float, 3> repeats;
};

// Both lengths are in pixels: a tile of 20 in a room of 50 gives 2.5. Near whole numbers are
// rounded, since 3.0004 would otherwise cost a fourth tile too thin to see.
float RepeatsOf(float tile, float room) {
    if (!(room > kSliver)) return 0;
    if (!(tile > kSliver)) return 1;
    const float repeats = std::min(room / tile, SpriteGeomGen::kMaxRepeats);
    return std::abs(repeats - std::round(repeats)) < kSliver ? std::round(repeats) : repeats;
}

// Example in pixels: a sprite of 40 with borders of 10 has a tile of 20. At a dimension of 90 the
// middle gets 70, which is 3.5 repeats, with cuts at 0, 10, 80 and 90. With `isFit` it becomes 4
// repeats and a size of 100.
Axis LayOut(int axis, const SpriteDefinition& sprite, const SpriteGeomGen::Slicing& slicing, bool isFit) {
    const float texel = sprite.texelSize[axis], quad = sprite.quadSize[axis];
    // Without a size there is nothing to divide by. The border bands stay, with all their cuts at
    // 0.
    if (!(texel > 0 && quad > 0)) return {{}, {}, {1, 0, 1}};
    const float low = slicing.borderBottomLeft[axis] * sprite.untrimmedSize[axis];
    const float high = slicing.borderTopRight[axis] * sprite.untrimmedSize[axis];
    const float borders = low + high;
    const float tilePixels = (sprite.untrimmedSize[axis] - borders) / texel;

    float size = std::max(slicing.dimensions[axis], 0.0f) * texel;
    float repeats = RepeatsOf(tilePixels, (size - borders) / texel);
    // At the limit the tiles are stretched, so a size worked out from whole tiles would come out
    // smaller than the one asked for.
    if (isFit && tilePixels > kSliver && repeats < SpriteGeomGen::kMaxRepeats) {
        repeats = std::ceil(repeats);
        size = borders + repeats * (quad - borders);
    }
    // Both borders shrink by one factor, so that their cuts meet: 10 and 30 in a size of 20 become
    // 5 and 15. The picture fractions stay, which squeezes the borders' picture instead of
    // cropping it.
    const float shrink = borders > size ? size / borders : 1;
    return {
        {0, low * shrink, size - high * shrink, size}, {0, low / quad, 1 - high / quad, 1}, {1, repeats, 1}};
}

// Fractions are worked out along the sprite's own axes and swapped last, just before the picture
// is looked up.
Vec2 InPictureOrder(Vec2 fractions, bool flipped) {
    return flipped ? Vec2(fractions.y, fractions.x) : fractions;
}

template <class T>
std::span<T> Section(std::span<T> array, size_t first, size_t count) {
    // The first test keeps the subtraction from wrapping below zero, and no sum is formed that
    // could overflow.
    if (first > array.size() || count > array.size() - first)
        throw std::out_of_range("The array is too short for the sprite's tiles.");
    return array.subspan(first, count);
}

}  // namespace

// The sizes are equal, so the sprite counts as having no transparent margins. The other members
// keep their defaults.
SpriteDefinition SpriteDefinition::Of(const Picture& picture) {
    return {Vec2(1 / kPixelsPerUnit), picture.worldSize(), picture.worldSize()};
}

// The two border bands add 2 to the middle's tiles in each direction: 3.5 repeats across and 2 up
// make 6 times 4 quads, which is 96 vertices and 144 indices. `isFit` can be left out, because it
// rounds up to the same number of tiles.
SpriteGeomGen::Counts SpriteGeomGen::GetTileSlicedSpriteGeomDesc(const SpriteDefinition& sprite,
                                                                 const Slicing& slicing) {
    size_t quads = 1;
    for (const int axis : {0, 1}) {
        quads *= static_cast<size_t>(std::ceil(LayOut(axis, sprite, slicing, false).repeats[kMiddle])) + 2;
    }
    return {quads * kQuadCorners.size(), quads * sprite.indices.size()};
}

// Repeats the sprite's six indices, moved on by four vertices for each quad: entry 7 is the second
// index of quad 1, so it gives `firstVertex` + 4 + 3 by default. `firstVertex` must match where
// the positions are written.
void SpriteGeomGen::SetTileSlicedSpriteIndices(std::span<int> indices, size_t offset, int firstVertex,
                                               const SpriteDefinition& sprite, const Slicing& slicing) {
    const std::span<int> own = Section(indices, offset, GetTileSlicedSpriteGeomDesc(sprite, slicing).indices);
    for (size_t i = 0; i < own.size(); ++i) {
        const size_t quad = i / sprite.indices.size();
        own[i] = firstVertex + static_cast<int>(quad * kQuadCorners.size()) +
                 sprite.indices[i % sprite.indices.size()];
    }
}

Bounds SpriteGeomGen::SetTileSlicedSpriteGeom(std::span<Vec3> positions, std::span<Vec2> uvs, size_t offset,
                                              const SpriteDefinition& sprite, const Slicing& slicing,
                                              const Placement& placement) {
    const Axis x = LayOut(0, sprite, slicing, placement.isFit);
    const Axis y = LayOut(1, sprite, slicing, placement.isFit);
    const Rect whole = Rect::FromSize({x.size(), y.size()}, placement.anchor);
    const auto position = [&](size_t column, size_t row) {
        return whole.min + Vec2(x.cuts[column], y.cuts[row]);
    };
    const auto uv = [&](size_t column, size_t row) {
        return sprite.uv.At(InPictureOrder({x.fractions[column], y.fractions[row]}, sprite.flipped));
    };

    size_t vertex = offset;
    // Each region starts at the vertex where the one before ended; one without repeats writes
    // nothing.
    for (const auto& [column, row] : kRegions) {
        vertex = FillTileSlicedSpriteRect(vertex, positions,
                                          {position(column, row), position(column + 1, row + 1)},
                                          {x.repeats[column], y.repeats[row]}, placement.scale, uvs,
                                          {uv(column, row), uv(column + 1, row + 1)}, sprite.flipped);
    }
    const Vec3 center(whole.center() * Vec2(placement.scale), placement.colliderOffsetZ);
    // A negative scale mirrors the sprite, and the absolute value keeps the lower bound below the
    // upper one.
    const Vec3 extents(glm::abs(whole.size() * 0.5f * Vec2(placement.scale)), placement.colliderExtentZ);
    return {center - extents, center + extents};
}

size_t SpriteGeomGen::FillTileSlicedSpriteRect(size_t vertex, std::span<Vec3> positions, const Rect& area,
                                               Vec2 repeats, Vec3 scale, std::span<Vec2> uvs,
                                               const Rect& uvRect, bool flipped) {
    // 2.5 repeats make 3 tiles, which end at 0.4, 0.8 and, held back from 1.2, at 1 of the area.
    // With 0 repeats in either direction the inner loop never runs, so nothing is divided by 0.
    const Vec2i tiles(glm::ceil(repeats));
    for (int row = 0; row < tiles.y; ++row) {
        for (int column = 0; column < tiles.x; ++column) {
            const Vec2 tile(column, row);
            std::ranges::transform(
                kQuadCorners, Section(positions, vertex, kQuadCorners.size()).begin(), [&](Vec2 corner) {
                    return Vec3(area.At(glm::min((tile + corner) / repeats, 1.0f)), 0) * scale;
                });
            DrawTileSlicedSpriteUv(vertex, uvs, uvRect, repeats - tile, flipped);
            vertex += kQuadCorners.size();
        }
    }
    return vertex;
}

void SpriteGeomGen::DrawTileSlicedSpriteUv(size_t vertex, std::span<Vec2> uvs, const Rect& uvRect,
                                           Vec2 remaining, bool flipped) {
    // With 2.5 repeats the tiles have 2.5, 1.5 and 0.5 remaining, so two show their whole picture
    // and the last one half.
    const Vec2 shown = glm::clamp(remaining, 0.0f, 1.0f);
    std::ranges::transform(kQuadCorners, Section(uvs, vertex, kQuadCorners.size()).begin(),
                           [&](Vec2 corner) { return uvRect.At(InPictureOrder(corner * shown, flipped)); });
}

}  // namespace pinloop
