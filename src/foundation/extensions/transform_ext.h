// Shorthands for changing one coordinate of a transform, and for finding a component below one.
#pragma once

#include "engine/scene/scene_object.h"

namespace pinloop {

// Offers setters that replace a local coordinate, adders that shift it, and a lookup that goes
// from a transform through its scene object to a component on a descendant.
class TransformExt final {
public:
    static void SetLocalPositionXY(Transform& transform, float x, float y);
    static void SetLocalPositionX(Transform& transform, float x);
    static void SetLocalPositionY(Transform& transform, float y);
    static void SetLocalPositionZ(Transform& transform, float z);
    static void AddLocalPositionX(Transform& transform, float dx);
    static void AddLocalPositionY(Transform& transform, float dy);
    static void AddLocalPositionZ(Transform& transform, float dz);
    static void SetLocalScaleXY(Transform& transform, float x, float y);

    template <class T>
    static T* GetChildComponentNamed(const Transform& parent, std::string_view path) {
        // The path is looked up from the parent's own object. A missing child and a child without
        // a `T` both give null, so callers cannot tell them apart.
        const SceneObject* child = parent.object().Find(path);
        return child ? child->GetComponent<T>() : nullptr;
    }
};

}  // namespace pinloop
