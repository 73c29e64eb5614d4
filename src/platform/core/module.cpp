/*
 * Gathers the builders that the layers add and turns them into one scene object that outlives
 * scene changes. AddPart must come before Init, since a builder added later no longer reaches the
 * object.
 */
#include "platform/core/module.h"

#include "engine/data/resources.h"
#include "engine/runtime/state.h"
#include "foundation/diagnostics/debugger.h"

namespace pinloop {
namespace {

struct ModuleData {
    std::multimap<ModuleOrder, SceneObject::Builder> parts;
    Ref<SceneObject> holder;
};

void BuildParts(SceneObject& module) {
    for (const auto& [order, build] : State<ModuleData>().parts) build(module);
}

}  // namespace

void Module::Describe(TypeInfo& type) { type.Static("Init", &Init).Static("Holder", &Holder); }

void Module::AddPart(ModuleOrder order, SceneObject::Builder builder) {
    State<ModuleData>().parts.emplace(order, std::move(builder));
    // BuildParts reads the list when the template is instantiated, so parts added after this call
    // still count.
    Resources::AddTemplate(ModuleCntx, BuildParts);
}

void Module::Init() {
    Ref<SceneObject>& holder = State<ModuleData>().holder;
    if (holder) {
        Log::Warning("The module was set up twice.");
        return;
    }
    holder = Resources::Instantiate(ModuleCntx);
    // The holder is still null here, so a later Init tries again.
    if (!holder) return;
    holder->SetName("__ZentroPlatform__");
    holder->KeepAcrossScenes();
}

Ref<SceneObject> Module::Holder() {
    const Ref<SceneObject>& holder = State<ModuleData>().holder;
    Debugger::Assert(holder != nullptr, "The module object does not exist");
    return holder;
}

}  // namespace pinloop
