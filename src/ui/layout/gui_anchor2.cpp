/*
 * Corrects an object's position and scale once, by comparing the camera's aspect with the design's
 * 3:2 or 2:3. `Awake` gathers the measurements in a `Fit`, then corrects along the width, and
 * along the height as well if the view is narrower than the design. Both passes work from the same
 * design position, while scaling multiplies whatever scale the object has.
 */
#include "ui/layout/gui_anchor2.h"

#include <fmt/format.h>

#include "engine/runtime/application.h"
#include "foundation/diagnostics/debugger.h"
#include "ui/orientation/orientation_observer.h"

namespace pinloop {
namespace {

constexpr float kLandscapeAspect = 1.5f;
constexpr float kPortraitAspect = 1 / kLandscapeAspect;
constexpr float kAspectTolerance = 1e-5f;

// In the editor the camera's own shape decides, and a square counts as portrait; elsewhere the
// observer decides, and it may disagree with the camera's aspect.
bool IsPortrait(float cameraAspect) {
    return Application::IsEditor() ? cameraAspect <= 1 : OrientationObserver::IsScreenPortrait();
}

}  // namespace

std::string GUIAnchor2::Range::ToString() const { return fmt::format("min({}), max({})", min, max); }

void GUIAnchor2::Awake() {
    if (!viewCamera) FallBackOnMainCamera();
    if (!Debugger::Assert(viewCamera != nullptr, "GUIAnchor2.Awake - Camera is null : " + name())) return;

    const Rect view = viewCamera->screenExtents();
    float aspect = view.width() / view.height();
    const float designAspect = IsPortrait(aspect) ? kPortraitAspect : kLandscapeAspect;
    // When the camera's shape and the chosen orientation disagree, use the aspect of the turned
    // screen: 0.5625 with a landscape design becomes 1.778.
    if ((aspect < 1) != (designAspect < 1)) aspect = 1 / aspect;
    if (std::abs(aspect - designAspect) < kAspectTolerance || aspect <= range.min || aspect >= range.max)
        return;

    const Fit fit{transform().position(), viewCamera->transform().position(), view.height() / 2, aspect,
                  designAspect};
    FitHorizontally(fit);
    if (aspect < designAspect) FitVertically(fit);
}

void GUIAnchor2::FallBackOnMainCamera() {
    // A pair of opposite sides scales the distance from the camera's middle, so the result depends
    // on which camera is used; hence the warning before the main one is taken.
    if ((anchor.left && anchor.right) || (anchor.top && anchor.bottom))
        Debugger::LogWarning("Invalid Camera !!!");
    viewCamera = Camera::Main();
}

void GUIAnchor2::FitHorizontally(const Fit& fit) {
    const float stretch = rate * fit.aspect / fit.designAspect;
    // This is how far the view's side edge lies from the design's. At 16:9 with a half height of 5
    // and a rate of 1, the half width grows from 7.5 to 8.89, so it is 1.39; on a narrower view it
    // is negative and pulls inwards.
    const float outwards = rate * fit.halfHeight * (fit.aspect - fit.designAspect);
    FollowSides(fit, 0, anchor.left, anchor.right, stretch, outwards);
    if (scale == eScaleType::ALL) ScaleBy(Vec3(stretch));
    if (scale == eScaleType::HORIZON) ScaleBy({stretch, 1, 1});
}

void GUIAnchor2::FitVertically(const Fit& fit) {
    const float stretch = rate * fit.designAspect / fit.aspect;
    // At 4:3 against 3:2 with a rate of 1, the stretch is 1.125, and a half height of 5 moves a
    // top anchor up by 0.625.
    FollowSides(fit, 1, anchor.bottom, anchor.top, stretch, (stretch - rate) * fit.halfHeight);
    if (scale == eScaleType::ORTH_ALL) ScaleBy(Vec3(stretch));
    if (scale == eScaleType::ORTH_HORIZON) ScaleBy({1, stretch, 1});
}

// It starts from the design position, so a vertical move replaces the horizontal one.
void GUIAnchor2::FollowSides(const Fit& fit, int axis, bool low, bool high, float stretch, float outwards) {
    if (!low && !high) return;
    Vec3 position = fit.designPosition;
    if (low && high) {
        // With the camera at 0, an object at 4 and a stretch of 1.125 end at 4.5, so objects keep
        // their relative spacing.
        position[axis] = fit.camera[axis] + (position[axis] - fit.camera[axis]) * stretch;
    } else {
        position[axis] += high ? outwards : -outwards;
    }
    transform().SetPosition(position);
}

void GUIAnchor2::ScaleBy(Vec3 factors) { transform().SetLocalScale(transform().localScale() * factors); }

}  // namespace pinloop
