// A block of pixels with straight alpha, in rows from the top.
#pragma once

#include <vector>

#include "engine/core/color.h"

namespace pinloop {

struct Bitmap {
    Vec2i size{0, 0};
    std::vector<Color32> pixels;

    Bitmap() = default;
    explicit Bitmap(Vec2i bitmapSize, Color32 fill = {})
        : size(bitmapSize), pixels(static_cast<size_t>(size.x) * static_cast<size_t>(size.y), fill) {}

    Color32& At(int x, int y) { return pixels[static_cast<size_t>(y * size.x + x)]; }
    const Color32& At(int x, int y) const { return pixels[static_cast<size_t>(y * size.x + x)]; }

    // Between this order of rows and a texture's.
    void FlipRows() {
        for (int y = 0; y < size.y / 2; ++y)
            std::swap_ranges(&At(0, y), &At(0, y + 1), &At(0, size.y - 1 - y));
    }
};

}  // namespace pinloop
