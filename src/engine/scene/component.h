// The base of everything that can be attached to a scene object, and the hooks that the engine calls on it.
#pragma once

#include <bitset>
#include <map>
#include <string>

#include "engine/core/ref.h"
#include "engine/runtime/registry.h"
#include "engine/runtime/routine.h"

namespace pinloop {

class Collider;
class Gui;
class Renderer;
class SceneObject;
class Transform;

// Pairs each object and component of a copied subtree with its copy.
class CopyMap final {
public:
    void Add(const Trackable& original, Trackable& copy) { copies_[&original] = &copy; }

    // Points `ref` at the copy when its object was copied; leaves it alone otherwise.
    template <class T>
    void Relink(Ref<T>& ref) const {
        const auto found = copies_.find(dynamic_cast<const Trackable*>(ref.get()));
        if (found != copies_.end()) ref = dynamic_cast<T*>(found->second);
    }

private:
    std::map<const Trackable*, Trackable*> copies_;
};

// A component's constructor only stores its arguments: `object()` is usable from `Awake` on, and by whoever
// added the component.
class Component : public Trackable {
public:
    Component() = default;
    Component(const Component& other) : Trackable(other), enabled_(other.enabled_) {}

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    // The object's name.
    const std::string& name() const;
    int instanceId() const { return instanceId_; }
    const TypeInfo& type() const { return *type_; }
    // Drawing asks this of every component in every frame, for which `dynamic_cast` is too slow.
    virtual const Renderer* AsRenderer() const { return nullptr; }
    // Every ray cast asks the same of each component that the view shows.
    virtual Collider* AsCollider() { return nullptr; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return running_; }
    // Removes this component from its object at the end of the frame.
    void Destroy();
    bool isBeingDestroyed() const { return doomed_; }

    // The first step runs inside the call. The routine ends when the object is deactivated, and on an
    // inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    // Starts the routine that is registered under `method`; logs an error when there is none.
    RoutineHandle StartRoutine(std::string_view method, const Any& argument = {});
    void StopAllRoutines();
    // After `seconds` of game time. Unlike a routine, the call outlives a deactivation.
    RoutineHandle CallAfter(float seconds, Action action);

private:
    friend class SceneObject;
    friend class World;

    enum Hook : size_t { kUpdate, kLateUpdate, kFixedUpdate, kGui, kHookCount };

    // Once, when the object is first active, enabled or not.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first `Update`.
    virtual void Start() {}
    // The per-frame defaults take the component off that hook's list, so an idle component costs nothing.
    virtual void Update() { unusedHooks_[kUpdate] = true; }
    // After every `Update`: where UI items are dispatched.
    virtual void LateUpdate() { unusedHooks_[kLateUpdate] = true; }
    virtual void FixedUpdate() { unusedHooks_[kFixedUpdate] = true; }
    virtual void OnGUI(Gui&) { unusedHooks_[kGui] = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // On a fresh copy (`SceneObject::Clone`), before it wakes: relink the `Ref`s that point into the subtree.
    virtual void OnCopied(const CopyMap&) {}

    void FollowActivity();
    // False when it had been finished before.
    bool Finish();

    SceneObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    std::unique_ptr<Component> (*copy_)(const Component&) = nullptr;
    int instanceId_ = 0;
    std::bitset<kHookCount> unusedHooks_;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool listed_ = false;
    bool started_ = false;
    bool doomed_ = false;
    bool finished_ = false;
};

}  // namespace pinloop
