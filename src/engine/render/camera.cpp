/*
 * Works out which part of the world a camera shows from the shape of its target. The compositor
 * asks for that rectangle while it paints, so RenderTo swaps in the texture's size for the length
 * of a capture.
 */
#include "engine/render/camera.h"

#include "engine/core/scope_exit.h"
#include "engine/render/compositor.h"
#include "engine/render/screen.h"
#include "engine/runtime/state.h"

namespace pinloop {

Camera* Camera::Main() {
    for (View* view : All()) {
        if (view->object().tag != kMainTag) continue;
        if (auto* camera = dynamic_cast<Camera*>(view)) return camera;
    }
    return nullptr;
}

Rect Camera::screenExtents() const {
    const Vec2 size = targetSize();
    return Rect::FromSize(Vec2(size.x / size.y, 1) * (2 * orthographicSize));
}

Vec2 Camera::targetSize() const { return renderTargetSize_.value_or(Screen::Size()); }

void Camera::RenderTo(Texture& target) const {
    renderTargetSize_ = Vec2(target.width(), target.height());
    // Runs on leaving the function, so later frames use the screen's size again.
    const ScopeExit forget([this] { renderTargetSize_.reset(); });
    Bitmap shot = State<Compositor>().Capture(*this, {target.width(), target.height()});
    shot.FlipRows();
    target.SetPixels(std::move(shot.pixels));
}

// A 960 by 640 design on 1920 by 960 pixels fits at (2, 1.5): FitVisible takes 1.5 and Fill takes
// 2.
Vec2 SpriteCamera::scale() const {
    const Vec2 fit = targetSize() / settings().nativeResolution;
    switch (settings().autoScale) {
        case AutoScale::None: return Vec2(1);
        case AutoScale::FitWidth: return Vec2(fit.x);
        case AutoScale::FitHeight: return Vec2(fit.y);
        case AutoScale::FitVisible: return Vec2(std::min(fit.x, fit.y));
        case AutoScale::Fill: return Vec2(std::max(fit.x, fit.y));
        case AutoScale::StretchToFit: break;
    }
    return fit;
}

// At that 1.5, the screen spans 1280 by 640 design pixels. `settings()` follows `inheritFrom` one
// level only.
Rect SpriteCamera::screenExtents() const {
    const float unitsPerDesignPixel = 2 * settings().orthographicSize / settings().nativeResolution.y;
    return Rect::FromSize(targetSize() / scale() * unitsPerDesignPixel,
                          settings().origin == Origin::Center ? Pivot::kCenter : Pivot::kBottomLeft);
}

}  // namespace pinloop
