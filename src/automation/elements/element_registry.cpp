/*
 * Names components by text ids and leads an id back to its component. A lookup tries a map in the
 * runtime state first. On a miss it walks the world, looking for a `Sticky` or an instance id as
 * the id's form tells, and keeps what it found, so that later lookups of that id need no walk.
 */
#include "automation/elements/element_registry.h"

#include <unordered_map>

#include "automation/elements/element.h"
#include "automation/elements/element_id.h"
#include "automation/elements/sticky.h"
#include "engine/core/text.h"
#include "engine/runtime/state.h"
#include "engine/scene/world.h"

namespace pinloop {
namespace {

struct TouchedElements {
    std::unordered_map<std::string, Ref<Component>> byId;
};

[[noreturn]] void FailUnknownId(const std::string& id) {
    throw std::invalid_argument("No element has the id <" + id + ">");
}

Component* ResolveStickyId(const std::string& id) {
    // "RVQ-1:Text" splits into the sticky id "RVQ-1" and the type "Text"; without a colon the type
    // is "Transform".
    const std::string stickyId = ElementId::ObjectPart(id);
    const std::string typeName = ElementId::ComponentPart(id);
    if (!Registry::Find(typeName)) throw std::invalid_argument("type not found : " + typeName);
    for (Sticky* sticky : World::FindComponents<Sticky>(Inactive::Include)) {
        if (sticky->Id() == stickyId) return ElementRegistry::ComponentNamed(sticky->object(), typeName);
    }
    FailUnknownId(id);
}

Component* ResolveInstanceId(const std::string& id) {
    // Text that is no number gives an empty optional, which equals no instance id, so the walk
    // ends in the unknown-id error.
    const std::optional<int> instanceId = ParseInt(id);
    for (Component* component : World::FindComponents<Component>(Inactive::Include)) {
        if (component->instanceId() == instanceId) return component;
    }
    FailUnknownId(id);
}

}  // namespace

std::string ElementRegistry::ConstructElementId(const Component& element) {
    auto* sticky = element.object().GetComponent<Sticky>();
    return sticky ? sticky->Id() + ":" + Element::GetName(element) : std::to_string(element.instanceId());
}

void ElementRegistry::RegisterElement(const std::string& id, Ref<Component> element) {
    State<TouchedElements>().byId[id] = std::move(element);
}

Component& ElementRegistry::GetElementById(const std::string& id) {
    // Must be a reference: `RegisterElement` adds to this same map, and `at` below reads the new
    // entry.
    const auto& touched = State<TouchedElements>().byId;
    if (!touched.contains(id))
        RegisterElement(id, ElementId::IsSticky(id) ? ResolveStickyId(id) : ResolveInstanceId(id));
    return *touched.at(id);
}

Component* ElementRegistry::ComponentNamed(const SceneObject& object, std::string_view typeName) {
    // An unknown type name ends in null, just like a type that the object lacks.
    const TypeInfo* type = Registry::Find(typeName);
    for (const auto& component : object.components()) {
        if (type && type->IsInstance(*component)) return component.get();
    }
    return nullptr;
}

}  // namespace pinloop
