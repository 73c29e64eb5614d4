// Moves and rescales its object, when it wakes, for a screen that is not of the shape 3:2 or 2:3.
#pragma once

#include "engine/render/camera.h"

namespace pinloop {

class GUIAnchor2 final : public Component {
public:
    struct Range {
        float min = 0, max = 2;

        std::string ToString() const;
    };

    // With both of two opposite sides, the distance from the camera's middle is scaled.
    struct Anchor {
        bool left = false, right = false, top = false, bottom = false;
    };

    // `ALL` and `HORIZON` (x only) follow the view's width. The `ORTH_` ones grow on a screen that is
    // narrower than the design: as a whole, or y only.
    enum class eScaleType { NONE, ALL, HORIZON, ORTH_ALL, ORTH_HORIZON };

    // The main camera when null.
    Ref<Camera> viewCamera;
    // A screen whose aspect is not strictly within it is left alone.
    Range range;
    Anchor anchor;
    eScaleType scale = eScaleType::NONE;
    // A factor on every correction.
    float rate = 1;

private:
    struct Fit {
        Vec3 designPosition;
        Vec3 camera;
        float halfHeight;
        float aspect;
        float designAspect;
    };

    void Awake() override;
    void OnCopied(const CopyMap& copies) override { copies.Relink(viewCamera); }

    void FallBackOnMainCamera();
    void FitHorizontally(const Fit& fit);
    void FitVertically(const Fit& fit);
    void FollowSides(const Fit& fit, int axis, bool low, bool high, float stretch, float outwards);
    void ScaleBy(Vec3 factors);
};

}  // namespace pinloop
