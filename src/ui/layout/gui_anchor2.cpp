#include "ui/layout/gui_anchor2.h"

#include <fmt/format.h>

#include "engine/render/screen.h"
#include "engine/runtime/application.h"
#include "foundation/diagnostics/debugger.h"

namespace pinloop {
namespace {

constexpr float kLandscapeAspect = 1.5f;
constexpr float kPortraitAspect = 1 / kLandscapeAspect;
constexpr float kAspectTolerance = 1e-5f;

bool IsPortrait(float cameraAspect) {
    if (Application::IsEditor()) return cameraAspect <= 1;
    switch (Screen::Orientation()) {
        case ScreenOrientation::LandscapeLeft:
        case ScreenOrientation::LandscapeRight: return false;
        case ScreenOrientation::AutoRotation:
            return !Screen::AutoRotatesTo(ScreenOrientation::LandscapeLeft) &&
                   !Screen::AutoRotatesTo(ScreenOrientation::LandscapeRight);
        default: return true;
    }
}

}  // namespace

std::string GUIAnchor2::Range::ToString() const { return fmt::format("min({}), max({})", min, max); }

void GUIAnchor2::Awake() {
    if (!viewCamera) FallBackOnMainCamera();
    if (!Debugger::Assert(viewCamera != nullptr, "GUIAnchor2.Awake - Camera is null : " + name())) return;

    const Rect view = viewCamera->screenExtents();
    float aspect = view.width() / view.height();
    const float designAspect = IsPortrait(aspect) ? kPortraitAspect : kLandscapeAspect;
    if ((aspect < 1) != (designAspect < 1)) aspect = 1 / aspect;
    if (std::abs(aspect - designAspect) < kAspectTolerance || aspect <= range.min || aspect >= range.max)
        return;

    const Fit fit{transform().position(), viewCamera->transform().position(), view.height() / 2, aspect,
                  designAspect};
    FitHorizontally(fit);
    if (aspect < designAspect) FitVertically(fit);
}

void GUIAnchor2::FallBackOnMainCamera() {
    if ((anchor.left && anchor.right) || (anchor.top && anchor.bottom))
        Debugger::LogWarning("Invalid Camera !!!");
    viewCamera = Camera::Main();
}

void GUIAnchor2::FitHorizontally(const Fit& fit) {
    const float stretch = rate * fit.aspect / fit.designAspect;
    const float outwards = rate * fit.halfHeight * (fit.aspect - fit.designAspect);
    Vec3 position = fit.designPosition;
    if (anchor.left && anchor.right) {
        position.x = fit.camera.x + (position.x - fit.camera.x) * stretch;
    } else {
        position.x += anchor.right ? outwards : -outwards;
    }
    if (anchor.left || anchor.right) transform().SetPosition(position);
    if (scale == eScaleType::ALL) ScaleBy(Vec3(stretch));
    if (scale == eScaleType::HORIZON) ScaleBy({stretch, 1, 1});
}

// It starts from the design position again, so its move replaces the horizontal one.
void GUIAnchor2::FitVertically(const Fit& fit) {
    const float stretch = rate * fit.designAspect / fit.aspect;
    const float upwards = (stretch - rate) * fit.halfHeight;
    Vec3 position = fit.designPosition;
    if (anchor.top && anchor.bottom) {
        position.y = fit.camera.y + (position.y - fit.camera.y) * stretch;
    } else {
        position.y += anchor.top ? upwards : -upwards;
    }
    if (anchor.top || anchor.bottom) transform().SetPosition(position);
    if (scale == eScaleType::ORTH_ALL) ScaleBy(Vec3(stretch));
    if (scale == eScaleType::ORTH_HORIZON) ScaleBy({1, stretch, 1});
}

void GUIAnchor2::ScaleBy(Vec3 factors) { transform().SetLocalScale(transform().localScale() * factors); }

}  // namespace pinloop
