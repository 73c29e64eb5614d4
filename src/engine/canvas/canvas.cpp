/*
 * Fits canvases to the screen and lays out the rectangles beneath them. A canvas takes its scale
 * from the scaler beside it, sizes and centres its own rectangle, then walks down its active
 * children, placing each parent before its children.
 */
#include "engine/canvas/canvas.h"

#include "engine/render/screen.h"
#include "engine/scene/system_sheet.h"

namespace pinloop {
namespace {

void PlaceChildren(const SceneObject& parent) {
    for (const SceneObject* child : parent.children()) {
        if (!child->activeSelf()) continue;
        // An object without a rectangle is passed over, but its children are still visited.
        if (const auto* rect = child->GetComponent<RectTransform>()) rect->ApplyLayout();
        PlaceChildren(*child);
    }
}

}  // namespace

float CanvasScaler::scaleFactor() const {
    const Vec2 fit = Screen::Size() / referenceResolution;
    // The smaller ratio keeps the whole design visible. For a 960 by 1680 design on a 1920 by 1680
    // screen the ratios are 2 and 1, so the scale is 1. Matching at 0.5 would give about 1.41.
    if (expand) return std::min(fit.x, fit.y);
    return std::pow(fit.x, 1 - matchWidthOrHeight) * std::pow(fit.y, matchWidthOrHeight);
}

Canvas& Canvas::AddTo(SceneObject& root, int sortingOrder) {
    root.AddComponent<RectTransform>();
    root.AddComponent<CanvasScaler>().expand = true;
    auto& canvas = root.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.ApplyLayout();
    return canvas;
}

void Canvas::Awake() {
    View::Awake();
    scope = object();
    ApplyLayout();
}

Rect Canvas::worldRect() const { return {{0, 0}, Screen::Size()}; }

float Canvas::drawOrder() const {
    return (SystemSheet::Holds(object()) ? kSheetOrder : kCanvasOrder) + static_cast<float>(sortingOrder);
}

void Canvas::ApplyLayout() {
    const auto* scaler = object().GetComponent<CanvasScaler>();
    const float scale = scaler ? scaler->scaleFactor() : 1;
    auto* rect = object().GetComponent<RectTransform>();
    if (!rect) rect = &object().AddComponent<RectTransform>();
    // Size times scale always equals the screen: at scale 2, a screen 1920 wide makes a canvas 960
    // units wide.
    rect->sizeDelta = Screen::Size() / scale;
    transform().SetPosition({Screen::Size() / 2.0f, 0});
    transform().SetLocalScale(Vec3(scale));
    PlaceChildren(object());
}

void Canvas::ApplyLayouts() {
    for (View* view : All()) {
        if (auto* canvas = dynamic_cast<Canvas*>(view)) canvas->ApplyLayout();
    }
}

}  // namespace pinloop
