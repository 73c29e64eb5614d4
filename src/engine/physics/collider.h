// Shapes that touches can hit, and the ray casts that find them.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace pinloop {

class View;

class Collider : public Component {
public:
    Collider* AsCollider() final { return this; }
    virtual Bounds bounds() const = 0;
    // The world z at which a ray along +z through `point` enters the shape, if it does.
    virtual std::optional<float> EntryDepth(Vec2 point) const = 0;

    Vec3 center{0, 0, 0};
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 boxSize = {1, 1, 1}) : size(boxSize) {}

    Bounds bounds() const override;
    std::optional<float> EntryDepth(Vec2 point) const override;

    Vec3 size;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float sphereRadius = 0.5f) : radius(sphereRadius) {}

    Bounds bounds() const override;
    std::optional<float> EntryDepth(Vec2 point) const override;

    float radius;

private:
    float worldRadius() const;
};

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    float distance = 0;
};

// It runs along +z, as every camera looks.
struct Ray {
    Vec3 origin;
};

// A ray that leaves a camera through a screen point meets the enabled colliders of what that camera shows. A
// bare `Ray` meets those of every active object.
class Physics final {
public:
    static constexpr float kUnlimited = 1e9f;

    static std::optional<RaycastHit> Raycast(const View& camera, Vec2 screenPoint,
                                             float maxDistance = kUnlimited);
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited);
    // Nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kUnlimited);
    static std::vector<RaycastHit> RaycastAll(const View& camera, Vec2 screenPoint,
                                              float maxDistance = kUnlimited);
};

}  // namespace pinloop
