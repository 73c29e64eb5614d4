/*
 * Changes single coordinates of a transform's local position or scale. Each call reads the current
 * vector, replaces the coordinates in question and writes the whole vector back, so the others
 * keep their values.
 */
#include "foundation/extensions/transform_ext.h"

namespace pinloop {
namespace {

// The values serve as indices into `Vec3`, so their order must stay x, y, z.
enum Axis { kX, kY, kZ };

void SetAxis(Transform& transform, Axis axis, float value) {
    Vec3 position = transform.localPosition();
    position[axis] = value;
    transform.SetLocalPosition(position);
}

// The change is relative to the current local position: x = 3 with a change of -1 gives 2.
void AddToAxis(Transform& transform, Axis axis, float change) {
    SetAxis(transform, axis, transform.localPosition()[axis] + change);
}

}  // namespace

void TransformExt::SetLocalPositionXY(Transform& transform, float x, float y) {
    transform.SetLocalPosition({x, y, transform.localPosition().z});
}

void TransformExt::SetLocalPositionX(Transform& transform, float x) { SetAxis(transform, kX, x); }
void TransformExt::SetLocalPositionY(Transform& transform, float y) { SetAxis(transform, kY, y); }
void TransformExt::SetLocalPositionZ(Transform& transform, float z) { SetAxis(transform, kZ, z); }
void TransformExt::AddLocalPositionX(Transform& transform, float dx) { AddToAxis(transform, kX, dx); }
void TransformExt::AddLocalPositionY(Transform& transform, float dy) { AddToAxis(transform, kY, dy); }
void TransformExt::AddLocalPositionZ(Transform& transform, float dz) { AddToAxis(transform, kZ, dz); }

// Sets the scale outright rather than multiplying it, and leaves z alone.
void TransformExt::SetLocalScaleXY(Transform& transform, float x, float y) {
    transform.SetLocalScale({x, y, transform.localScale().z});
}

}  // namespace pinloop
