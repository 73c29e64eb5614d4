/*
 * Turns local position, angles and scale into a cached world map, and world poses back into local
 * ones. A setter that changes a value marks the transform and its descendants stale; the next read
 * of the world map rebuilds it, refreshing stale ancestors on the way. Conversions from world to
 * local go through the inverse of the parent's map, which also copes with axes scaled to nothing.
 */
#include "engine/scene/transform.h"

#include "engine/render/screen.h"
#include "engine/render/view.h"
#include "engine/scene/scene_object.h"

namespace pinloop {
namespace {

// Turns the plane from the axis `from` towards the axis `to`.
Affine Turn(Vec3 Affine::*from, Vec3 Affine::*to, float degrees) {
    const Affine rest;
    // At 90 degrees this is (0, 1), so `from` lands on `to`, and `to` on the negative of `from`.
    const Vec2 turned = Rotated({1, 0}, degrees);
    Affine turn;
    turn.*from = rest.*from * turned.x + rest.*to * turned.y;
    turn.*to = rest.*to * turned.x - rest.*from * turned.y;
    return turn;
}

// About z, then x, then y.
Affine Rotation(Vec3 degrees) {
    Affine rotation;
    if (degrees.z != 0) rotation = Turn(&Affine::x, &Affine::y, degrees.z);
    if (degrees.x != 0) rotation = Turn(&Affine::y, &Affine::z, degrees.x) * rotation;
    if (degrees.y != 0) rotation = Turn(&Affine::z, &Affine::x, degrees.y) * rotation;
    return rotation;
}

Vec3 ScaleOf(const Affine& map) {
    // Axis lengths cannot show a mirroring, so it is put on x. A map that flips only y therefore
    // reads as scale (-1, 1, 1) with a half turn about z.
    const float handedness = glm::dot(glm::cross(map.x, map.y), map.z) < 0 ? -1 : 1;
    return {glm::length(map.x) * handedness, glm::length(map.y), glm::length(map.z)};
}

Vec3 AnglesOf(const Affine& map, Vec3 scale) {
    // Undoes the order used in Rotation, where the turned z axis has -sin(x) as its y part. The
    // scale must have no zero component. The clamp keeps a rounding error from taking asin out of
    // its range.
    const Vec3 x = map.x / scale.x, y = map.y / scale.y, z = map.z / scale.z;
    return Vec3(std::asin(std::clamp(-z.y, -1.0f, 1.0f)), std::atan2(z.x, z.z), std::atan2(x.y, y.y)) /
           kRadiansPerDegree;
}

}  // namespace

Bounds Affine::operator()(const Bounds& box) const {
    const Vec3 center = (*this)(box.center());
    const Vec3 half = box.extents();
    // Absolute values add up the furthest reach of the corners. A box with half size 0.5, turned
    // 45 degrees about z, reaches about 0.707 along x and y.
    const Vec3 reach = glm::abs(x * half.x) + glm::abs(y * half.y) + glm::abs(z * half.z);
    return {center - reach, center + reach};
}

Affine Affine::Inverse() const {
    const auto orUnit = [](Vec3 axis, Vec3 unit) { return axis == Vec3(0) ? unit : axis; };
    // Unit axes stand in for the flattened ones, so that the others can still be inverted. Scale
    // (2, 0, 1) gives determinant 2 and the rows (0.5, 0, 0), 0 and (0, 0, 1).
    const Vec3 a = orUnit(x, {1, 0, 0}), b = orUnit(y, {0, 1, 0}), c = orUnit(z, {0, 0, 1});
    const float determinant = glm::dot(a, glm::cross(b, c));
    const auto row = [&](Vec3 axis, Vec3 normal) {
        return axis == Vec3(0) || determinant == 0 ? Vec3(0) : normal / determinant;
    };
    const Vec3 r0 = row(x, glm::cross(b, c)), r1 = row(y, glm::cross(c, a)), r2 = row(z, glm::cross(a, b));
    Affine inverse{{r0.x, r1.x, r2.x}, {r0.y, r1.y, r2.y}, {r0.z, r1.z, r2.z}};
    // Undoes the move: the map's own origin must come back to 0.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

void Transform::Describe(TypeInfo& type) {
    type.Property("position", &Transform::position, &Transform::SetPosition)
        .Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
        .Property("localScale", &Transform::localScale, &Transform::SetLocalScale)
        .Property("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("screenPosition", &Transform::screenPosition)
        .Property("name", &Transform::name);
}

void Transform::SetLocalPosition(Vec3 position) {
    // Setting an equal value keeps the cached maps of the whole subtree.
    if (std::exchange(position_, position) != position) Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(scale_, scale) != scale) Invalidate();
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
    if (std::exchange(angles_, degrees) != degrees) Invalidate();
}

void Transform::SetPosition(Vec3 position) {
    const SceneObject* parent = object().parent();
    SetLocalPosition(parent ? parent->transform().InverseTransformPoint(position) : position);
}

Vec3 Transform::worldScale() const { return ScaleOf(localToWorld()); }

Vec3 Transform::screenPosition() const {
    const View* view = View::Showing(object());
    return {Screen::ToWindow(view ? view->WorldToScreenPoint(position()) : Vec2(position())), 0};
}

// The descendants of a stale transform are stale already, because refreshing one refreshes its ancestors.
void Transform::Invalidate() {
    if (std::exchange(stale_, true)) return;
    for (SceneObject* child : object().children()) child->transform().Invalidate();
}

void Transform::Refresh() const {
    const Affine rotation = Rotation(angles_);
    // Scaling the turned axes means that a point is scaled first, then rotated, then moved.
    const Affine local{rotation.x * scale_.x, rotation.y * scale_.y, rotation.z * scale_.z, position_};
    const SceneObject* parent = object().parent();
    world_ = parent ? parent->transform().localToWorld() * local : local;
    stale_ = false;
}

void Transform::SetWorldPose(const Affine& world) {
    const SceneObject* parent = object().parent();
    const Affine local = parent ? parent->transform().localToWorld().Inverse() * world : world;
    position_ = local.origin;
    // A flattened pose has no rotation to recover, and keeping the old scale lets it reappear with its
    // parent.
    if (const Vec3 scale = ScaleOf(local); scale.x * scale.y * scale.z != 0) {
        scale_ = scale;
        angles_ = AnglesOf(local, scale);
    }
    // The fields were written without the setters, so the cached map has to be marked here.
    Invalidate();
}

}  // namespace pinloop
