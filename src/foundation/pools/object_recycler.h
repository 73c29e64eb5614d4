// Hands out copies of one object and takes them back. A copy is free exactly while it is inactive.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace pinloop {

class ObjectRecycler final {
public:
    // For a component's member: set the fields, then call `Init`.
    ObjectRecycler() = default;
    ObjectRecycler(SceneObject& original, int count) { Init(original, count, nullptr); }

    // All three forget the earlier copies without destroying them.
    void Init() { Init(parent); }
    void Init(Ref<SceneObject> newParent) {
        Init(objectToRecycle, totalObjectsAtStart, std::move(newParent));
    }
    void Init(Ref<SceneObject> original, int count, Ref<SceneObject> newParent);

    // Activates the first free copy, or else a new one.
    SceneObject& nextFree();
    void freeObject(SceneObject& objectToFree);
    // Raises no event.
    void freeAll();

    Ref<SceneObject> objectToRecycle;
    int totalObjectsAtStart = 0;
    Ref<SceneObject> parent;
    // With the number of free copies and of all copies, after each hand-out and each `freeObject`.
    Event<int, int> onObjectRecyclerChanged;

private:
    SceneObject& AddCopy();
    void ReportChange() const;

    std::vector<Ref<SceneObject>> objectList_;
};

}  // namespace pinloop
