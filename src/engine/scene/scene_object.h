// A named node of the scene tree that carries a transform and other components.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace pinloop {

enum class Receiver { Required, Optional };
enum class Inactive { Skip, Include };
enum class Keep { LocalPose, WorldPose };

class SceneObject final : public Trackable {
public:
    // Fills in a new object. Nothing in it wakes until the builder has returned.
    using Builder = std::function<void(SceneObject&)>;

    // An empty, active object; without a parent, a root of the active engine scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    static SceneObject& Build(std::string name, SceneObject* parent, const Builder& builder);
    SceneObject& AddChild(std::string name, Vec3 localPosition = {0, 0, 0});
    // Copies the object with its subtree. Throws when a component cannot be copied.
    SceneObject& Clone(SceneObject* parent = nullptr) const;

    SceneObject(const SceneObject&) = delete;

    // The object and its subtree stay until the end of the frame; every `Ref` to them is null from then on.
    void Destroy();
    bool isBeingDestroyed() const { return doomed_ || (parent_ && parent_->isBeingDestroyed()); }
    // Lets this object's root survive engine-scene loads.
    void KeepAcrossScenes();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int instanceId() const { return instanceId_; }
    Transform& transform() const { return *transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return active_; }
    void SetActive(bool active);

    SceneObject* parent() const { return parent_; }
    SceneObject& root();
    // Copy the list first when the loop may add or move children.
    const std::vector<SceneObject*>& children() const { return children_; }
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    // True for the object itself too.
    bool IsInside(const SceneObject& ancestor) const;
    // The descendant, active or not, at a path of names such as "panel/btnClose"; else null.
    SceneObject* Find(std::string_view path) const;
    // This object and its descendants, parents first.
    std::vector<SceneObject*> Subtree(Inactive inactive = Inactive::Skip);

    // On an active object the component wakes inside the call.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        if constexpr (std::is_copy_constructible_v<T>) {
            static_cast<Component&>(added).copy_ =
                [](const Component& original) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(original));
            };
        }
        Attach(std::move(component), TypeOf<T>());
        return added;
    }

    // The transform comes first.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // `T` is a component type or an interface. The single look-ups give the first match, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        return found;
    }

    // Starts with this object.
    template <class T>
    T* GetComponentInParent() const {
        T* own = GetComponent<T>();
        return own || !parent_ ? own : parent_->GetComponentInParent<T>();
    }

    // Both start with this object.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) {
        for (SceneObject* member : Subtree(inactive)) {
            if (T* match = member->GetComponent<T>()) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) {
        std::vector<T*> found;
        for (SceneObject* member : Subtree(inactive)) {
            for (T* match : member->GetComponents<T>()) found.push_back(match);
        }
        return found;
    }

    // Calls the registered method of that name on every component that has one, on an inactive object too.
    // When a required message finds no receiver, an error is logged.
    void SendMessage(std::string_view method, const Any& argument = {},
                     Receiver receiver = Receiver::Required);
    // The same for this object and its active descendants.
    void BroadcastMessage(std::string_view method, const Any& argument = {},
                          Receiver receiver = Receiver::Required);

    std::string tag = "Untagged";
    // 0 to 31; cameras cull by it.
    int layer = 0;

private:
    friend class Component;
    friend class World;

    explicit SceneObject(std::string name);

    void Attach(std::unique_ptr<Component> component, const TypeInfo& type);
    void CopyInto(SceneObject& copy, CopyMap& copies) const;
    bool Deliver(std::string_view method, const Any& argument);
    std::vector<SceneObject*>& siblings() const;
    void RefreshActivity();
    void MarkActivity(std::vector<Component*>& changed);

    std::string name_;
    int instanceId_;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    // The engine scene of a root; empty for one that survives loads.
    std::string scene_;
    bool activeSelf_ = true;
    bool active_ = false;
    bool building_ = false;
    bool doomed_ = false;
};

}  // namespace pinloop
