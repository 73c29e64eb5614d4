#include "engine/backend/image_files.h"

#include <SDL_image.h>

#include "engine/backend/sdl_surface.h"

namespace pinloop {

std::optional<RasterisedSvg> RasteriseSvg(std::string_view svg, Vec2 size, float scale) {
    const float width = std::max(std::round(size.x * scale), 1.0f);
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    const Surface surface = Own(IMG_LoadSizedSVG_RW(source.get(), static_cast<int>(width), 0));
    if (!surface || surface->w < 1 || surface->h < 1) return std::nullopt;
    return RasterisedSvg{ToBitmap(*surface), size * (width / size.x)};
}

bool SavePng(const Bitmap& bitmap, const std::filesystem::path& path) {
    return IMG_SavePNG(SurfaceOver(bitmap).get(), path.c_str()) == 0;
}

}  // namespace pinloop
