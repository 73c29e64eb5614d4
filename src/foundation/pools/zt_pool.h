// Pools of reusable scene objects, one for each template.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace pinloop {

// A name is that of a template listed in the resource "ZTPoolSetting", or of one in that resource's
// "templatePath"; its letter case does not matter. Every template carries a `ZTRecycler`. Asking for objects
// of any other name fails an assertion and throws `std::invalid_argument`.
class ZTPool final {
public:
    static void Describe(TypeInfo& type);

    // Loads nothing.
    static bool Contains(const std::string& name);
    // Makes the pool hold at least `count` objects.
    static void WarmUpItem(const std::string& name, int count);
    // A free object, or else a new one.
    static SceneObject& GetItem(const std::string& name, SceneObject* parent = nullptr);
    template <class T>
    static T* GetItem(const std::string& name, SceneObject* parent = nullptr) {
        return GetItem(name, parent).GetComponent<T>();
    }

    // The objects that are not free; without a name, those of every pool.
    static std::vector<SceneObject*> GetUsingItems(const std::optional<std::string>& name = std::nullopt);
    template <class T>
    static std::vector<SceneObject*> GetUsingItems(const std::optional<std::string>& name = std::nullopt) {
        std::vector<SceneObject*> items = GetUsingItems(name);
        std::erase_if(items, [](const SceneObject* item) { return !item->GetComponent<T>(); });
        return items;
    }

    static bool IsOccupied(const SceneObject& object);
    // Gives the object back. It is free again from the next frame on.
    static void Abandon(SceneObject& object);

    // All three destroy the objects, in use or not. Only `Clear` also forgets the names.
    static void Clear();
    static void ClearPool();
    static void ClearSpecificObj(const std::string& name);
};

}  // namespace pinloop
