/*
 * Finds a child by name among the parent's direct children, and creates it only if there is none;
 * of several namesakes the first wins.
 */
#include "foundation/extensions/scene_object_ext.h"

namespace pinloop {

SceneObject& SceneObjectExt::GetOrCreateSceneObjectWithName(SceneObject& parent, std::string name) {
    const auto existing = std::ranges::find(parent.children(), name, &SceneObject::name);
    return existing != parent.children().end() ? **existing
                                               : CreateSceneObjectWithName(parent, std::move(name));
}

}  // namespace pinloop
