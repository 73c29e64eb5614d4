/*
 * Encodes a bitmap as PNG in memory. It wraps the pixels in an SDL surface without copying them
 * and gives SDL_image a stream whose write callback appends to a string.
 */
#include "engine/backend/png_encoder.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace pinloop {
namespace {

size_t SDLCALL AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    // SDL counts items, not bytes, and a smaller number than it asked for would mean a failed
    // write.
    return count;
}

}  // namespace

std::string EncodePng(const Bitmap& bitmap) {
    constexpr int kBytesPerPixel = sizeof(Color32);
    // SDL only reads the pixels, although it asks for them as writable.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(bitmap.pixels.data()), bitmap.size.x,
                                           bitmap.size.y, kBytesPerPixel * 8, bitmap.size.x * kBytesPerPixel,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);

    std::string bytes;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &bytes;
    // The checks run from left to right, so the encoder is never given a null surface. The final 0
    // leaves the stream open, as it lives on the stack.
    if (bitmap.pixels.empty() || !surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
        throw std::runtime_error(std::string("The picture cannot be encoded: ") + SDL_GetError());
    }
    return bytes;
}

}  // namespace pinloop
