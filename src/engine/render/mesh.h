// Triangles in an object's local space, and the builders of the shapes that sprites are made of.
#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/picture.h"

namespace pinloop {

inline constexpr Rect kWholePicture{{0, 0}, {1, 1}};

struct Mesh {
    std::string name;
    std::vector<Vec3> vertices;
    // Fractions of the picture from its bottom left, within 0..1. May be left empty.
    std::vector<Vec2> uvs;
    // Multiplied by the renderer's colour. May be left empty.
    std::vector<Color> colors;
    std::vector<int> triangles;

    // Keeps the buffers.
    void Clear();
    Bounds bounds() const;

    // Four vertices: bottom left, bottom right, top left, top right.
    void AddQuad(const Rect& area, const Rect& uv = kWholePicture);
    // A nine-slice whose borders keep their size, at `unitsPerPixel`, unless the area is too small for them.
    void AddSliced(const Rect& area, const Picture& picture, float unitsPerPixel);
    // Repeats a tile from the bottom left and cuts the last ones off.
    void AddTiled(const Rect& area, Vec2 tileSize);
};

}  // namespace pinloop
