// Measures and rasterises glyphs: the game's rounded face, with a Korean one behind it.
#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "engine/render/bitmap.h"
#include "engine/render/text_layout.h"

namespace pinloop {

class Fonts final {
public:
    struct Raster {
        // White, with the glyph in its alpha and a clear margin.
        Bitmap bitmap{{1, 1}};
        // Pixels from the start of the baseline, y up.
        Vec2i topLeft{0, 0};
    };

    Fonts();
    Fonts(const Fonts&) = delete;
    ~Fonts();

    // In ems, kerned against `next` unless that is 0.
    float Advance(char32_t character, char32_t next, FontWeight weight);
    Raster Rasterise(char32_t character, FontWeight weight, int pixelSize);

private:
    class Face;

    Face& FaceFor(char32_t character, FontWeight weight);
    Face& Opened(size_t index);

    std::array<std::unique_ptr<Face>, 4> faces_;
    std::unordered_map<uint64_t, float> advances_;
};

}  // namespace pinloop
