/*
 * Keeps a shared list of the objects whose sheets are enabled. Enabling adds an object and
 * disabling removes it, so an open sheet means a non-empty list, and an object is held when it
 * lies inside a listed one.
 */
#include "engine/scene/system_sheet.h"

#include "engine/runtime/state.h"
#include "engine/scene/scene_object.h"

namespace pinloop {
namespace {

struct OpenSheets {
    std::vector<const SceneObject*> roots;
};

}  // namespace

bool SystemSheet::AnyOpen() { return !State<OpenSheets>().roots.empty(); }

bool SystemSheet::Holds(const SceneObject& object) {
    return std::ranges::any_of(State<OpenSheets>().roots,
                               [&](const SceneObject* root) { return object.IsInside(*root); });
}

void SystemSheet::Awake() { object().KeepAcrossScenes(); }

void SystemSheet::OnEnable() { State<OpenSheets>().roots.push_back(&object()); }

void SystemSheet::OnDisable() { std::erase(State<OpenSheets>().roots, &object()); }

}  // namespace pinloop
