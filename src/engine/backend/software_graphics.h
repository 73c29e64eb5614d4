// A graphics device in plain C++, so that a headless game can take screenshots and render to textures.
#pragma once

#include <map>

#include "engine/backend/backend.h"

namespace pinloop {

class SoftwareGraphics final : public GraphicsDevice {
public:
    std::string name() const override { return "software"; }
    int CreatePage(Vec2i size) override;
    void UpdatePage(int page, Vec2i topLeft, const Bitmap& pixels) override;
    void DestroyPage(int page) override { pages_.erase(page); }
    void Present(const DrawList&) override {}
    Bitmap Capture(const DrawList& list) override;

private:
    std::map<int, Bitmap> pages_;
    int lastPage_ = 0;
};

}  // namespace pinloop
