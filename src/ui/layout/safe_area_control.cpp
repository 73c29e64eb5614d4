/*
 * Measures the strip outside the safe area in pixels and shifts the object by the same length in
 * world units. The conversion uses the first sprite camera found in the world, and without one the
 * object stays where it is.
 */
#include "ui/layout/safe_area_control.h"

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/extensions/transform_ext.h"
#include "ui/ui_ads.h"

namespace pinloop {

void SafeAreaControl::Awake() {
    const auto* camera = World::FindComponent<SpriteCamera>();
    if (!Debugger::Assert(camera != nullptr, "SafeAreaControl.Awake - Camera is null : " + name())) return;
    const float halfHeight = camera->settings().orthographicSize;
    Debugger::Log(fmt::format("!!!! CAM SIZE: {}", halfHeight));
    // The view's full height is twice the half height: with 10 and a screen of 2000 pixels, a rise
    // of -100 pixels moves the object by -1.
    TransformExt::AddLocalPositionY(transform(), PixelsToRise() * 2 * halfHeight / Screen::Size().y);
}

float SafeAreaControl::PixelsToRise() const {
    // Zero or negative, so a top object moves down.
    if (location == Location::TOP) return Screen::SafeArea().max.y - Screen::Size().y;
    // A banner covers the unsafe strip already.
    return UiAds::Get().IsBannerVisible() ? 0 : Screen::SafeArea().min.y;
}

}  // namespace pinloop
