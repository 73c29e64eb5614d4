/*
 * Keeps a growing list of clones and uses their active flag as the only record of which are free.
 * `Init` fills the list with inactive clones, `nextFree` activates one, and `freeObject`
 * deactivates it again.
 */
#include "foundation/pools/object_recycler.h"

namespace pinloop {
namespace {

// A copy that is gone or being destroyed is not free, so `nextFree` passes over it.
bool IsFree(const Ref<SceneObject>& copy) { return copy && !copy->isBeingDestroyed() && !copy->activeSelf(); }

}  // namespace

void ObjectRecycler::Init(Ref<SceneObject> original, int count, Ref<SceneObject> newParent) {
    objectList_.clear();
    objectToRecycle = std::move(original);
    parent = std::move(newParent);
    for (int i = 0; i < count; ++i) AddCopy().SetActive(false);
}

SceneObject& ObjectRecycler::nextFree() {
    const auto free = std::ranges::find_if(objectList_, IsFree);
    SceneObject& copy = free != objectList_.end() ? **free : AddCopy();
    // Comes before the report, so that the counts include this hand-out: with three copies all in
    // use, a fourth is added and the event carries 0 and 4.
    copy.SetActive(true);
    ReportChange();
    return copy;
}

void ObjectRecycler::freeObject(SceneObject& objectToFree) {
    objectToFree.SetActive(false);
    ReportChange();
}

void ObjectRecycler::freeAll() {
    // A copy that hears of its deactivation may ask for another, which grows the list.
    for (const Ref<SceneObject>& copy : std::vector(objectList_)) {
        if (copy) copy->SetActive(false);
    }
}

SceneObject& ObjectRecycler::AddCopy() {
    SceneObject& copy = objectToRecycle->Clone();
    copy.SetParent(parent.get());
    objectList_.emplace_back(copy);
    return copy;
}

void ObjectRecycler::ReportChange() const {
    onObjectRecyclerChanged.Raise(static_cast<int>(std::ranges::count_if(objectList_, IsFree)),
                                  static_cast<int>(objectList_.size()));
}

}  // namespace pinloop
