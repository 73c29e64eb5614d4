#include "engine/physics/collider.h"

#include "engine/render/view.h"
#include "engine/scene/world.h"

namespace pinloop {
namespace {

template <class OnHit>
void CastAt(const SceneObject& object, Vec3 origin, float maxDistance, OnHit& onHit) {
    for (const auto& component : std::span(object.components()).subspan(1)) {
        Collider* collider = component->AsCollider();
        const auto depth =
            collider && collider->isActiveAndEnabled() ? collider->EntryDepth(origin) : std::nullopt;
        if (depth && *depth >= origin.z && *depth - origin.z <= maxDistance) {
            onHit(RaycastHit{collider, {Vec2(origin), *depth}, *depth - origin.z});
        }
    }
}

template <class OnHit>
void Cast(const View& camera, Vec2 screenPoint, float maxDistance, OnHit onHit) {
    const Vec3 origin = camera.ScreenToWorldPoint(screenPoint);
    const auto test = [&](SceneObject& object, const Rect& clip) {
        if (clip.Contains(origin)) CastAt(object, origin, maxDistance, onHit);
    };
    camera.ForEachShown(std::cref(test));
}

std::vector<RaycastHit> NearestFirst(std::vector<RaycastHit> hits) {
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

}  // namespace

Bounds BoxCollider::bounds() const {
    return transform().localToWorld()(Bounds{center - size / 2.0f, center + size / 2.0f});
}

std::optional<float> BoxCollider::EntryDepth(Vec2 point) const {
    const Affine& toWorld = transform().localToWorld();
    const Vec2 across(toWorld.x), up(toWorld.y);
    const Vec2 offset = point - Vec2(toWorld(center));
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const float area = cross(across, up);
    if (area == 0) return std::nullopt;
    const Vec2 local = glm::abs(Vec2(cross(offset, up), cross(across, offset)) / area);
    if (local.x > std::abs(size.x) / 2 || local.y > std::abs(size.y) / 2) return std::nullopt;
    return bounds().min.z;
}

float SphereCollider::worldRadius() const {
    const Vec3 scale = glm::abs(transform().worldScale());
    return radius * std::max(scale.x, scale.y);
}

Bounds SphereCollider::bounds() const {
    const Vec3 middle = transform().TransformPoint(center);
    return {middle - worldRadius(), middle + worldRadius()};
}

std::optional<float> SphereCollider::EntryDepth(Vec2 point) const {
    const Vec3 middle = transform().TransformPoint(center);
    const Vec2 offset = point - Vec2(middle);
    const float reach = worldRadius();
    const float squaredDepth = reach * reach - glm::dot(offset, offset);
    if (squaredDepth <= 0) return std::nullopt;
    return middle.z - std::sqrt(squaredDepth);
}

std::optional<RaycastHit> Physics::Raycast(const View& camera, Vec2 screenPoint, float maxDistance) {
    std::optional<RaycastHit> nearest;
    Cast(camera, screenPoint, maxDistance, [&](RaycastHit hit) {
        if (!nearest || hit.distance < nearest->distance) nearest = std::move(hit);
    });
    return nearest;
}

std::vector<RaycastHit> Physics::RaycastAll(const View& camera, Vec2 screenPoint, float maxDistance) {
    std::vector<RaycastHit> hits;
    Cast(camera, screenPoint, maxDistance, [&](RaycastHit hit) { hits.push_back(std::move(hit)); });
    return NearestFirst(std::move(hits));
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> hits;
    const auto collect = [&](RaycastHit hit) { hits.push_back(std::move(hit)); };
    for (const SceneObject* object : World::Objects()) CastAt(*object, ray.origin, maxDistance, collect);
    return NearestFirst(std::move(hits));
}

}  // namespace pinloop
