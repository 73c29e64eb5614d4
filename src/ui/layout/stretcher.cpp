/*
 * Fits a renderer to the camera's view by one of two routes. Sliced and tiled sprites get new
 * dimensions according to the side and the camera's scaling mode; other renderers are measured and
 * resized by the ratio of the view to their bounds. An object without a renderer is left alone.
 */
#include "ui/layout/stretcher.h"

#include "engine/render/screen.h"
#include "engine/render/sprite.h"

namespace pinloop {

void Stretcher::Start() {
    auto* renderer = object().GetComponent<Renderer>();
    if (!renderer) return;
    if (object().GetComponent<SlicedSprite>() || object().GetComponent<TiledSprite>()) {
        auto& sprite = *object().GetComponent<Sprite>();
        sprite.SetDimensions(Stretched(sprite.dimensions()));
    } else {
        StretchByScale(*renderer);
    }
}

Vec2 Stretcher::Stretched(Vec2 dimensions) const {
    const SpriteCamera::AutoScale mode = cam->settings().autoScale;
    const bool fitsWidth = mode == SpriteCamera::AutoScale::FitWidth;
    if (!fitsWidth && mode != SpriteCamera::AutoScale::FitHeight) return dimensions;

    // Dividing by the camera's scale turns screen pixels into the units of the sprite's
    // dimensions.
    const Vec2 screen = Screen::Size() / cam->scale();
    if (side == STRETCH_SIDE::BOTH) return screen;
    if (side == STRETCH_SIDE::VIRTICAL)
        return fitsWidth && !rateMaintain ? dimensions : Vec2(dimensions.x, screen.y);
    // Keeping the rate, 100 by 50 on a screen 300 wide becomes 300 by 150; a zero width has no
    // ratio, so the height stays.
    return {screen.x,
            rateMaintain && dimensions.x != 0 ? dimensions.y * screen.x / dimensions.x : dimensions.y};
}

void Stretcher::StretchByScale(Renderer& renderer) {
    // Drop the old scale before measuring, or it would be part of the bounds and distort the
    // ratio.
    transform().SetLocalScale(Vec3(1));
    const Vec2 size(renderer.bounds().size());
    // An empty renderer would make the next line divide by zero.
    if (size.x == 0 || size.y == 0) return;
    const Vec2 stretch = cam->screenExtents().size() / size;
    if (auto* sprite = dynamic_cast<Sprite*>(&renderer)) {
        sprite->SetSize(sprite->size() * stretch);
    } else {
        transform().SetLocalScale({stretch, 1});
    }
}

}  // namespace pinloop
