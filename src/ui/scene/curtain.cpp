/*
 * Fits the box to the camera's view at once when covering and again in each update, as long as
 * both objects are still there.
 */
#include "ui/scene/curtain.h"

namespace pinloop {
namespace {

constexpr float kViewsCovered = 1.2f;

bool HasCornerOrigin(const Camera& camera) {
    const auto* spriteCamera = dynamic_cast<const SpriteCamera*>(&camera);
    return spriteCamera && spriteCamera->settings().origin == SpriteCamera::Origin::BottomLeft;
}

}  // namespace

void Curtain::Cover(Camera& camera, BoxCollider& box) {
    camera_ = camera;
    box_ = box;
    Fit();
}

void Curtain::Update() {
    if (camera_ && box_) Fit();
}

void Curtain::OnCopied(const CopyMap& copies) {
    copies.Relink(camera_);
    copies.Relink(box_);
}

void Curtain::Fit() const {
    const Vec2 view = camera_->screenExtents().size();
    // A view of 10 by 5 gives a box of 12 by 6.
    box_->size = Vec3(view, 1) * kViewsCovered;
    // With its origin in the corner, the view's middle lies at half its size.
    if (HasCornerOrigin(*camera_)) box_->center = Vec3(view * 0.5f, 0);
}

}  // namespace pinloop
