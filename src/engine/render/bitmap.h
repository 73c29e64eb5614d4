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
};

}  // namespace pinloop
