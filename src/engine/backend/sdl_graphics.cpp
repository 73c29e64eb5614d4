#include "engine/backend/sdl_graphics.h"

#include "engine/backend/sdl_surface.h"
#include "engine/render/draw_list.h"
#include "engine/runtime/engine.h"

namespace pinloop {
namespace {

static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));

SDL_Rect RectAt(Vec2i topLeft, Vec2i size) { return {topLeft.x, topLeft.y, size.x, size.y}; }

}  // namespace

SdlGraphics::SdlGraphics(SDL_Window* window, const WindowState& state)
    : state_(state),
      renderer_(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC), SDL_DestroyRenderer) {
    if (!renderer_) throw StartupError(std::string("cannot draw in the window: ") + SDL_GetError());
}

Vec2i SdlGraphics::outputSize() const {
    Vec2i size;
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    return size;
}

std::string SdlGraphics::name() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_.get(), &info) == 0 ? info.name : "";
}

SdlGraphics::Page SdlGraphics::NewPage(Vec2i size, SDL_TextureAccess access) const {
    Page page(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, access, size.x, size.y),
              SDL_DestroyTexture);
    if (!page) Log::Error(std::string("Cannot make a texture: ") + SDL_GetError());
    SDL_SetTextureScaleMode(page.get(), SDL_ScaleModeLinear);
    return page;
}

int SdlGraphics::CreatePage(Vec2i size) {
    pages_.emplace(++lastPage_, NewPage(size, SDL_TEXTUREACCESS_STATIC));
    return lastPage_;
}

void SdlGraphics::UpdatePage(int page, Vec2i topLeft, const Bitmap& pixels) {
    const SDL_Rect area = RectAt(topLeft, pixels.size);
    SDL_UpdateTexture(pages_.at(page).get(), &area, pixels.pixels.data(), PitchOf(pixels));
}

void SdlGraphics::Present(const DrawList& list) {
    Draw(list, state_.screenOffset, SDL_ALPHA_OPAQUE);
    SDL_RenderPresent(renderer_.get());
}

Bitmap SdlGraphics::Capture(const DrawList& list) {
    Bitmap shot(list.size);
    const Page target = NewPage(list.size, SDL_TEXTUREACCESS_TARGET);
    if (!target || SDL_SetRenderTarget(renderer_.get(), target.get()) != 0) return shot;
    Draw(list, {0, 0}, SDL_ALPHA_TRANSPARENT);
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shot.pixels.data(), PitchOf(shot));
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    return shot;
}

void SdlGraphics::Draw(const DrawList& list, Vec2i offset, uint8_t backgroundAlpha) const {
    SDL_Renderer* renderer = renderer_.get();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, backgroundAlpha);
    SDL_RenderClear(renderer);
    const SDL_Rect viewport = RectAt(offset, list.size);
    SDL_RenderSetViewport(renderer, &viewport);
    for (const DrawList::Batch& batch : list.batches) {
        SDL_Texture* page = pages_.at(batch.page).get();
        const SDL_Rect clip = RectAt(batch.clip.min, batch.clip.size());
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_SetTextureBlendMode(page,
                                batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer, page, reinterpret_cast<const SDL_Vertex*>(list.vertices.data()),
                           static_cast<int>(list.vertices.size()), list.indices.data() + batch.firstIndex,
                           static_cast<int>(batch.indexCount));
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace pinloop
