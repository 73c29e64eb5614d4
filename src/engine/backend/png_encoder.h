// Turns pixels into the bytes of a PNG file.
#pragma once

#include <string>

#include "engine/render/bitmap.h"

namespace pinloop {

// Safe on any thread. Throws `std::runtime_error` for a bitmap that cannot be encoded, such as an empty one.
std::string EncodePng(const Bitmap& bitmap);

}  // namespace pinloop
