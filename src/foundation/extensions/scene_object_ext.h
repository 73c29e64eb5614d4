// Shorthands for making and finding scene objects and for changing one coordinate of a transform.
#pragma once

#include "engine/scene/scene_object.h"
#include "foundation/extensions/object_ext.h"

namespace pinloop {

class SceneObjectExt final {
public:
    // The object is named after `T`. Without a parent it survives engine-scene loads.
    template <class T>
    static T& CreateTemporaryObjectWithComponent(SceneObject* parent = nullptr) {
        SceneObject& object = SceneObject::Create(TypeOf<T>().name());
        object.KeepAcrossScenes();
        T& component = object.AddComponent<T>();
        if (parent) object.SetParent(parent);
        return component;
    }

    template <class T>
    static T& GetOrCreateComponent(SceneObject& object) {
        T* existing = object.GetComponent<T>();
        return existing ? *existing : object.AddComponent<T>();
    }

    static SceneObject& CreateSceneObjectWithName(SceneObject& parent, std::string name) {
        return parent.AddChild(std::move(name));
    }
    static SceneObject& GetOrCreateSceneObjectWithName(SceneObject& parent, std::string name);

    template <class T, class Source>
    static T GetPropValue(Source& source, std::string_view name) {
        return ObjectExt::GetPropValue<T>(source, name);
    }

    template <class T, class Source>
    static void SetPropValue(Source& source, std::string_view name, T value) {
        ObjectExt::SetPropValue(source, name, std::move(value));
    }
};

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
        const SceneObject* child = parent.object().Find(path);
        return child ? child->GetComponent<T>() : nullptr;
    }
};

}  // namespace pinloop
