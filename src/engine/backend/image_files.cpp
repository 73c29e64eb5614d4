#include "engine/backend/image_files.h"

#include <SDL_image.h>

#include "engine/backend/sdl_surface.h"

namespace pinloop {
namespace {

size_t SDLCALL AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    auto& bytes = *static_cast<std::string*>(stream->hidden.unknown.data1);
    bytes.append(static_cast<const char*>(data), size * count);
    return count;
}

}  // namespace

std::optional<RasterisedSvg> RasteriseSvg(const VectorPicture& picture, float scale) {
    // Two threads rasterise, and SDL shares one record of the format between their surfaces, under a lock
    // that ThreadSanitizer cannot see. Held here, the record is made once and never freed.
    [[maybe_unused]] static const SDL_PixelFormat* const kFormat = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32);
    const std::string& svg = picture.svg();
    const Vec2 size = picture.pixelSize();
    const float width = std::max(std::round(size.x * scale), 1.0f);
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    const Surface surface = Own(IMG_LoadSizedSVG_RW(source.get(), static_cast<int>(width), 0));
    if (!surface || surface->w < 1 || surface->h < 1) return std::nullopt;
    return RasterisedSvg{ToBitmap(*surface), size * (width / size.x)};
}

std::string EncodePng(const Bitmap& bitmap) {
    std::string bytes;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &bytes;
    if (bitmap.pixels.empty() || IMG_SavePNG_RW(SurfaceOver(bitmap).get(), &stream, 0) != 0) {
        throw std::runtime_error(std::string("The picture cannot be encoded: ") + SDL_GetError());
    }
    return bytes;
}

std::string EncodePng(const Texture& texture) {
    Bitmap bitmap({texture.width(), texture.height()});
    bitmap.pixels = texture.pixels();
    // A texture's rows run upwards.
    bitmap.FlipRows();
    return EncodePng(bitmap);
}

bool SavePng(const Bitmap& bitmap, const std::filesystem::path& path) {
    return IMG_SavePNG(SurfaceOver(bitmap).get(), path.c_str()) == 0;
}

}  // namespace pinloop
