// Keeps the box collider of a raised curtain larger than its member's view, also while the window is resized.
#pragma once

#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace pinloop {

class Curtain final : public Component {
public:
    void Cover(Camera& camera, BoxCollider& box);

private:
    void Update() override;
    void OnCopied(const CopyMap& copies) override;
    void Fit() const;

    Ref<Camera> camera_;
    Ref<BoxCollider> box_;
};

}  // namespace pinloop
