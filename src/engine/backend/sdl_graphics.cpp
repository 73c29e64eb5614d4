/*
 * Draws lists of textured triangles with SDL's renderer, either to the window or to a texture that
 * is read back. Textures live in numbered pages that start with a share of their rows and grow as
 * lower rows are written. Texture coordinates are fractions of the full page, so before drawing
 * they are rescaled for pages that have not reached full height. Both ways of drawing share one
 * routine, which sets the clip and blend mode anew for each batch.
 */
#include "engine/backend/sdl_graphics.h"

#include "engine/backend/sdl_surface.h"
#include "engine/render/draw_list.h"
#include "engine/runtime/engine.h"

namespace pinloop {
namespace {

// The vertices are passed to SDL by a cast, without conversion, so a change to either layout must
// be matched in the other. This checks only the size.
static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));

// A page's texture grows by this share of the page at a time.
constexpr int kGrowthSteps = 4;

SDL_Rect RectAt(Vec2i topLeft, Vec2i size) { return {topLeft.x, topLeft.y, size.x, size.y}; }

// The rows that a page of `height` keeps so as to hold everything above `bottom`.
int RowsHolding(int height, int bottom) {
    // Both divisions round up. A height of 1024 gives steps of 256, so a bottom of 300 needs 512
    // rows. A height of 10 gives steps of 3, and a bottom of 10 would need 12 rows, which is cut
    // back to 10.
    const int step = std::max((height + kGrowthSteps - 1) / kGrowthSteps, 1);
    return std::min(height, std::max((bottom + step - 1) / step, 1) * step);
}

}  // namespace

// Growing a page means drawing into a texture, so support for render targets is looked up here,
// once the renderer exists. Without it, pages get their full height from the start.
SdlGraphics::SdlGraphics(SDL_Window* window, const WindowState& state)
    : state_(state),
      renderer_(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC), SDL_DestroyRenderer),
      canGrow_(renderer_ && SDL_RenderTargetSupported(renderer_.get()) == SDL_TRUE) {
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

// A failure is logged and comes back as a null texture.
SdlGraphics::Texture SdlGraphics::NewTexture(Vec2i size, SDL_TextureAccess access) const {
    Texture texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, access, size.x, size.y),
                    SDL_DestroyTexture);
    if (!texture) Log::Error(std::string("Cannot make a texture: ") + SDL_GetError());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

int SdlGraphics::CreatePage(Vec2i size) {
    const int rows = canGrow_ ? RowsHolding(size.y, 1) : size.y;
    // Numbers start at 1 and are not used again after a page is destroyed.
    pages_.emplace(++lastPage_, Page{NewTexture({size.x, rows}, SDL_TEXTUREACCESS_STATIC), size, rows});
    return lastPage_;
}

void SdlGraphics::UpdatePage(int id, Vec2i topLeft, const Bitmap& pixels) {
    Page& page = pages_.at(id);
    const int bottom = topLeft.y + pixels.size.y;
    // A page made at full height does not come here for any area that lies inside it.
    if (bottom > page.rows) Grow(page, RowsHolding(page.size.y, bottom));
    const SDL_Rect area = RectAt(topLeft, pixels.size);
    SDL_UpdateTexture(page.texture.get(), &area, pixels.pixels.data(), PitchOf(pixels));
}

// Copies the rows on the graphics device, since no other copy of them is kept.
void SdlGraphics::Grow(Page& page, int rows) {
    Texture grown = NewTexture({page.size.x, rows}, SDL_TEXTUREACCESS_TARGET);
    SDL_Renderer* renderer = renderer_.get();
    // On this failure and the next, the page keeps its old texture and row count.
    if (!grown) return;
    if (SDL_SetRenderTarget(renderer, grown.get()) != 0) {
        Log::Error(std::string("Cannot grow a texture: ") + SDL_GetError());
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    // A new texture's contents are undefined, so the rows that are not copied must be cleared.
    SDL_RenderClear(renderer);
    // Without blending, colour and alpha are copied unchanged. Blending would multiply the colours
    // of translucent pixels by their alpha.
    SDL_SetTextureBlendMode(page.texture.get(), SDL_BLENDMODE_NONE);
    const SDL_Rect kept = RectAt({0, 0}, {page.size.x, page.rows});
    SDL_RenderCopy(renderer, page.texture.get(), &kept, &kept);
    // Later drawing would otherwise still go to the page's texture instead of the window.
    SDL_SetRenderTarget(renderer, nullptr);
    page.texture = std::move(grown);
    page.rows = rows;
}

const std::vector<DrawList::Vertex>& SdlGraphics::InTextures(const DrawList& list) {
    const auto whole = [this](const DrawList::Batch& batch) {
        const Page& page = pages_.at(batch.page);
        return page.rows == page.size.y;
    };
    // Once every page in use has its full height, the fractions already fit and no copy is made.
    if (std::ranges::all_of(list.batches, whole)) return list.vertices;
    inTextures_ = list.vertices;
    // Triangles share vertices through the indices, so the flags keep a vertex from being
    // stretched twice. This relies on a vertex belonging to batches of one page.
    moved_.assign(list.vertices.size(), false);
    for (const DrawList::Batch& batch : list.batches) {
        const Page& page = pages_.at(batch.page);
        // With 256 of 1024 rows held, the stretch is 4: row 128 is 0.125 of the page and becomes
        // 0.5 of the texture.
        const float stretch = static_cast<float>(page.size.y) / static_cast<float>(page.rows);
        for (const int index : std::span(list.indices).subspan(batch.firstIndex, batch.indexCount)) {
            const auto vertex = static_cast<size_t>(index);
            if (!moved_[vertex]) inTextures_[vertex].uv.y *= stretch;
            moved_[vertex] = true;
        }
    }
    return inTextures_;
}

void SdlGraphics::Present(const DrawList& list) {
    Draw(list, state_.screenOffset, SDL_ALPHA_OPAQUE);
    SDL_RenderPresent(renderer_.get());
}

Bitmap SdlGraphics::Capture(const DrawList& list) {
    Bitmap shot(list.size);
    const Texture target = NewTexture(list.size, SDL_TEXTUREACCESS_TARGET);
    if (!target || SDL_SetRenderTarget(renderer_.get(), target.get()) != 0) return shot;
    Draw(list, {0, 0}, SDL_ALPHA_TRANSPARENT);
    // SDL reads from the current target, so the pixels are fetched before the window is made the
    // target again.
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shot.pixels.data(), PitchOf(shot));
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    return shot;
}

void SdlGraphics::Draw(const DrawList& list, Vec2i offset, uint8_t backgroundAlpha) {
    const std::vector<DrawList::Vertex>& vertices = InTextures(list);
    SDL_Renderer* renderer = renderer_.get();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, backgroundAlpha);
    // Clearing ignores the viewport, so the margins around an offset picture are cleared too.
    SDL_RenderClear(renderer);
    // SDL measures vertices and clip rectangles from the viewport's corner, so the offset is
    // applied just once, here.
    const SDL_Rect viewport = RectAt(offset, list.size);
    SDL_RenderSetViewport(renderer, &viewport);
    for (const DrawList::Batch& batch : list.batches) {
        SDL_Texture* page = pages_.at(batch.page).texture.get();
        const SDL_Rect clip = RectAt(batch.clip.min, batch.clip.size());
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_SetTextureBlendMode(page,
                                batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        // Indices count from the start of the whole list, so each batch passes all the vertices
        // and only its own range of indices.
        SDL_RenderGeometry(renderer, page, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                           static_cast<int>(vertices.size()), list.indices.data() + batch.firstIndex,
                           static_cast<int>(batch.indexCount));
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace pinloop
