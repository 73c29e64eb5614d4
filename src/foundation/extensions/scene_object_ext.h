// Shorthands for making and finding scene objects and their components.
#pragma once

#include "engine/scene/scene_object.h"
#include "foundation/extensions/object_ext.h"

namespace pinloop {

// Creates objects and components on demand and forwards property access to `ObjectExt`. The
// "GetOrCreate" methods look first, so repeated calls give the same object or component as long as
// it stays in place.
class SceneObjectExt final {
public:
    // The object is named after `T`. Without a parent it survives engine-scene loads.
    template <class T>
    static T& CreateTemporaryObjectWithComponent(SceneObject* parent = nullptr) {
        SceneObject& object = SceneObject::Create(TypeOf<T>().name());
        object.KeepAcrossScenes();
        // The component is added before the parent is set, so whatever `AddComponent` runs at once
        // cannot rely on that parent.
        T& component = object.AddComponent<T>();
        if (parent) object.SetParent(parent);
        return component;
    }

    template <class T>
    static T& GetOrCreateComponent(SceneObject& object) {
        T* existing = object.GetComponent<T>();
        return existing ? *existing : object.AddComponent<T>();
    }

    // Does not look for a namesake, so a second call with the same name asks for another child.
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

}  // namespace pinloop
