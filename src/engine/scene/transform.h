// An object's position, rotation and scale. X runs right, y up and z away from the viewer.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pinloop {

// A linear map followed by a move.
struct Affine {
    Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin{0, 0, 0};

    Vec3 Vector(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3 operator()(Vec3 point) const { return Vector(point) + origin; }
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.x), Vector(inner.y), Vector(inner.z), (*this)(inner.origin)};
    }
    // The smallest box around the image of `box`.
    Bounds operator()(const Bounds& box) const;
    // An axis that is scaled to nothing maps to 0.
    Affine Inverse() const;
};

class Transform final : public Component {
public:
    static void Describe(TypeInfo& type);

    Vec3 localPosition() const { return position_; }
    Vec3 localScale() const { return scale_; }
    // Degrees, kept as given (also beyond 360); a positive z turns counter-clockwise.
    Vec3 localEulerAngles() const { return angles_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees);
    void SetLocalAngle(float degrees) { SetLocalEulerAngles({0, 0, degrees}); }

    Vec3 position() const { return localToWorld().origin; }
    void SetPosition(Vec3 position);
    Vec3 worldScale() const;
    // Window pixels from the top left, through the camera that draws the object.
    Vec3 screenPosition() const;

    const Affine& localToWorld() const {
        if (stale_) Refresh();
        return world_;
    }
    Vec3 TransformPoint(Vec3 local) const { return localToWorld()(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return localToWorld().Inverse()(world); }

private:
    friend class SceneObject;

    void Invalidate();
    void Refresh() const;
    // Takes the local pose that gives `world` under the present parent.
    void SetWorldPose(const Affine& world);

    Vec3 position_{0, 0, 0};
    Vec3 angles_{0, 0, 0};
    Vec3 scale_{1, 1, 1};
    mutable Affine world_;
    mutable bool stale_ = true;
};

}  // namespace pinloop
