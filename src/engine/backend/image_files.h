// Rasterising SVG and writing PNG.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/picture.h"

namespace pinloop {

struct RasterisedSvg {
    Bitmap bitmap;
    // The art's own extent in it, which can fall short by a fraction of a pixel.
    Vec2 artSize;
};

// The scale is rounded so that the width is a whole number of pixels, which keeps
// tiles seamless. Safe on any thread.
std::optional<RasterisedSvg> RasteriseSvg(const VectorPicture& picture, float scale);

// The bytes of a PNG file. Safe on any thread. Throws `std::runtime_error` when the bitmap cannot be encoded.
std::string EncodePng(const Bitmap& bitmap);
std::string EncodePng(const Texture& texture);
bool SavePng(const Bitmap& bitmap, const std::filesystem::path& path);

}  // namespace pinloop
