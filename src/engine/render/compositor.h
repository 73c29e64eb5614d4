// Builds each frame's draw list from the views and the GUI pass, and shows it when it differs from the last.
#pragma once

#include "engine/render/gui.h"
#include "engine/render/painter.h"

namespace pinloop {

class View;

class Compositor final {
public:
    Compositor();

    void DrawFrame();
    // The screen as it would be drawn now, and one view alone.
    Bitmap Capture();
    Bitmap Capture(const View& view, Vec2i size);

    // The list of the frame that was shown last, and how many have been shown.
    const DrawList& shown() const { return shown_; }
    int64_t shownCount() const { return shownCount_; }

private:
    struct Item {
        int sortingOrder;
        float depth;
        int treeOrder;
        const Renderer* renderer;
        Rect clip;
    };

    void BuildScreen(Atlas::Rasters rasters);
    void Paint(const View& view);
    void Gather(SceneObject& object, const Rect& clip);
    void PaintGui();

    GraphicsDevice& device_;
    Atlas atlas_;
    Painter painter_;
    Gui gui_;
    std::vector<Item> items_;
    DrawList list_;
    DrawList shown_;
    int64_t shownCount_ = 0;
};

}  // namespace pinloop
