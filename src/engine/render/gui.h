// The GUI pass: rectangles that components draw straight onto the screen, over every camera and canvas.
#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace pinloop {

class Gui final {
public:
    struct Item {
        Rect area;
        PictureRef picture;
        Color color;
        int depth;
    };

    // `area` is in screen pixels from the top left. A lower depth is in front.
    void Draw(const Rect& area, PictureRef picture, Color color = Colors::kWhite, int depth = 0);

    // Back to front.
    const std::vector<Item>& items() const { return items_; }
    void Clear() { items_.clear(); }

private:
    std::vector<Item> items_;
};

// Shows a picture in the GUI pass. The object's position is its centre and the object's scale its size, both
// as fractions of the screen from the bottom left.
class OverlayTexture final : public Component {
public:
    PictureRef texture;

private:
    void OnGUI(Gui& gui) override;
};

}  // namespace pinloop
