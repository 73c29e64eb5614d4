// The root of a canvas UI: rectangles laid over the screen, in front of every camera.
#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/render/picture.h"
#include "engine/render/view.h"

namespace pinloop {

// Sizes a canvas's unit from a design resolution. Without one, a unit is a screen pixel.
class CanvasScaler final : public Component {
public:
    float scaleFactor() const;

    Vec2 referenceResolution = kDesignResolution;
    // 0 follows the screen's width, 1 its height.
    float matchWidthOrHeight = 1;
    // Shows the whole design at any screen shape, in place of matching.
    bool expand = false;
};

class Canvas final : public View {
public:
    // The order of cameras and the GUI pass, and of a system sheet's canvas, lie around these.
    static constexpr float kCanvasOrder = 1000, kGuiOrder = 10000, kSheetOrder = 20000;

    // Makes `root` a canvas that always shows the whole 960 by 1680 design.
    static Canvas& AddTo(SceneObject& root, int sortingOrder = 0);

    Rect worldRect() const override;
    float drawOrder() const override;
    // Fits the canvas to the screen and places its rectangles. The engine does so before input and drawing.
    void ApplyLayout();
    static void ApplyLayouts();

    int sortingOrder = 0;

private:
    void Awake() override;
};

// Fades the graphics of its subtree together, or lets touches pass through them.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
};

}  // namespace pinloop
