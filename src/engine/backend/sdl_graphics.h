// Draws into a window with SDL's renderer.
#pragma once

#include <SDL_render.h>

#include <map>
#include <memory>

#include "engine/backend/backend.h"
#include "engine/render/draw_list.h"

namespace pinloop {

class SdlGraphics final : public GraphicsDevice {
public:
    // Throws `StartupError`.
    SdlGraphics(SDL_Window* window, const WindowState& state);

    // The window's size in real pixels.
    Vec2i outputSize() const;

    std::string name() const override;
    int CreatePage(Vec2i size) override;
    void UpdatePage(int page, Vec2i topLeft, const Bitmap& pixels) override;
    void DestroyPage(int page) override { pages_.erase(page); }
    void Present(const DrawList& list) override;
    Bitmap Capture(const DrawList& list) override;

private:
    using Texture = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;
    // A page is filled from the top, so its texture holds only the rows written so far, and grows on the
    // graphics device when a lower one is written.
    struct Page {
        Texture texture;
        Vec2i size;
        int rows;
    };

    Texture NewTexture(Vec2i size, SDL_TextureAccess access) const;
    void Grow(Page& page, int rows);
    // The vertices with each page's fractions turned into fractions of the rows that its texture holds.
    const std::vector<DrawList::Vertex>& InTextures(const DrawList& list);
    void Draw(const DrawList& list, Vec2i offset, uint8_t backgroundAlpha);

    const WindowState& state_;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_;
    const bool canGrow_;
    std::map<int, Page> pages_;
    int lastPage_ = 0;
    std::vector<DrawList::Vertex> inTextures_;
    std::vector<bool> moved_;
};

}  // namespace pinloop
