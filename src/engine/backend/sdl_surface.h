// Between SDL's surfaces and the engine's bitmaps.
#pragma once

#include <SDL_surface.h>

#include <memory>

#include "engine/render/bitmap.h"

namespace pinloop {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

inline Surface Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

// The bytes in one row, as a bitmap's rows follow each other without padding.
inline int PitchOf(const Bitmap& bitmap) { return bitmap.size.x * static_cast<int>(sizeof(Color32)); }

inline Bitmap ToBitmap(const SDL_Surface& surface) {
    Bitmap bitmap({surface.w, surface.h});
    // The surface's own format and pitch are passed because its rows may be padded and its
    // channels ordered differently.
    SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), PitchOf(bitmap));
    return bitmap;
}

// Borrows the pixels, for reading.
inline Surface SurfaceOver(const Bitmap& bitmap) {
    // Freeing this surface leaves the pixels alone, so the bitmap must outlive it. The cast is
    // there because SDL asks for a writable pointer.
    return Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(bitmap.pixels.data()), bitmap.size.x,
                                                  bitmap.size.y, 32, PitchOf(bitmap),
                                                  SDL_PIXELFORMAT_RGBA32));
}

}  // namespace pinloop
