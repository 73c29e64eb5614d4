// The geometry of a nine-slice whose edges and centre repeat the sprite's middle instead of stretching it.
#pragma once

#include <array>
#include <span>

#include "engine/render/mesh.h"

namespace pinloop {

// How a sprite lies in the world and in its picture.
struct SpriteDefinition {
    static SpriteDefinition Of(const Picture& picture);

    // World units to a pixel.
    Vec2 texelSize{1, 1};
    // Both in world units: with and without transparent margins.
    Vec2 untrimmedSize{1, 1};
    Vec2 quadSize{1, 1};
    Rect uv = kWholePicture;
    std::array<int, 6> indices{0, 3, 1, 2, 3, 0};
    // The picture's first coordinate runs up the sprite, and its second across.
    bool flipped = false;
};

// An array that is too short for what is written to it throws `std::out_of_range`.
class SpriteGeomGen final {
public:
    // Borders shrink to fit dimensions that are too small for them. A middle of no size, or one that would
    // repeat more than `kMaxRepeats` times, is stretched.
    struct Slicing {
        // Pixels.
        Vec2 dimensions;
        // Fractions of the sprite.
        Vec2 borderBottomLeft, borderTopRight;
    };

    struct Placement {
        Vec3 scale{1, 1, 1};
        Vec2 anchor = Pivot::kCenter;
        float colliderOffsetZ = 0;
        float colliderExtentZ = 0;
        // Grows the sprite to whole repeats instead of cutting the last ones off.
        bool isFit = false;
    };

    struct Counts {
        size_t vertices, indices;
    };

    static constexpr float kMaxRepeats = 256;

    static Counts GetTileSlicedSpriteGeomDesc(const SpriteDefinition& sprite, const Slicing& slicing);
    static void SetTileSlicedSpriteIndices(std::span<int> indices, size_t offset, int firstVertex,
                                           const SpriteDefinition& sprite, const Slicing& slicing);
    // Writes the corners, then the bottom, top, left and right edges, then the centre.
    static Bounds SetTileSlicedSpriteGeom(std::span<Vec3> positions, std::span<Vec2> uvs, size_t offset,
                                          const SpriteDefinition& sprite, const Slicing& slicing,
                                          const Placement& placement);
    // Tiles `area` in rows from the bottom left and gives the next free vertex.
    static size_t FillTileSlicedSpriteRect(size_t vertex, std::span<Vec3> positions, const Rect& area,
                                           Vec2 repeats, Vec3 scale, std::span<Vec2> uvs, const Rect& uvRect,
                                           bool flipped);
    // Less than 1 `remaining` cuts the tile's picture off.
    static void DrawTileSlicedSpriteUv(size_t vertex, std::span<Vec2> uvs, const Rect& uvRect, Vec2 remaining,
                                       bool flipped);
};

}  // namespace pinloop
