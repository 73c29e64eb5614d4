// Makes the ids by which a driver names components, and finds the components again.
#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace pinloop {

class ElementRegistry final {
public:
    // "<sticky id>:<type>" on an object with a `Sticky`, else the instance id.
    static std::string ConstructElementId(const Component& element);
    static void RegisterElement(const std::string& id, Ref<Component> element);
    // An id keeps the component that it first stood for. Throws when there is none, or it has been destroyed.
    static Component& GetElementById(const std::string& id);

    // The first component of the type of that name, or of one derived from it; else null.
    static Component* ComponentNamed(const SceneObject& object, std::string_view typeName);
};

}  // namespace pinloop
