// The module object: the one persistent scene object that carries the service components.
#pragma once

#include "engine/scene/scene_object.h"

namespace pinloop {

// The order in which the module's components wake. Each may use the earlier ones from its `Awake`.
enum class ModuleOrder { Platform, EventLog, Analytics, Attribution, HelpDesk, Social, Store, Ads, Last };

class Module final {
public:
    static constexpr const char* ModuleCntx = "ModuleContext";

    static void Describe(TypeInfo& type);

    // For a layer's `Install…`: makes `builder` a part of the template "ModuleContext". Parts of equal order
    // are built in the order in which they were added.
    static void AddPart(ModuleOrder order, SceneObject::Builder builder);

    template <class T>
    static void AddComponent(ModuleOrder order) {
        AddPart(order, [](SceneObject& module) { module.AddComponent<T>(); });
    }

    // Creates the object. Its components have registered in `Context` when this returns.
    static void Init();
    // Fails an assertion and gives null while there is none.
    static Ref<SceneObject> Holder();
};

}  // namespace pinloop
