// Draws into a window with SDL's renderer.
#pragma once

#include <SDL_render.h>

#include <map>
#include <memory>

#include "engine/backend/backend.h"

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
    using Page = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

    Page NewPage(Vec2i size, SDL_TextureAccess access) const;
    void Draw(const DrawList& list, Vec2i offset, uint8_t backgroundAlpha) const;

    const WindowState& state_;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_;
    std::map<int, Page> pages_;
    int lastPage_ = 0;
};

}  // namespace pinloop
