// Owns every scene object, calls the components' hooks, and answers searches over the whole tree.
#pragma once

#include <array>
#include <unordered_map>

#include "engine/scene/scene_object.h"

namespace pinloop {

class World final {
public:
    // In order of creation, active or not.
    static const std::vector<SceneObject*>& Roots();
    // Parents first.
    static std::vector<SceneObject*> Objects(Inactive inactive = Inactive::Skip);
    // The first active object of that name, or at that path of names; a leading "/" ties the path to a root.
    static SceneObject* Find(std::string_view nameOrPath);

    template <class T>
    static T* FindComponent(Inactive inactive = Inactive::Skip) {
        for (SceneObject* root : Roots()) {
            if (T* match = root->GetComponentInChildren<T>(inactive)) return match;
        }
        return nullptr;
    }

    template <class T>
    static std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) {
        std::vector<T*> found;
        for (SceneObject* root : Roots()) {
            for (T* match : root->GetComponentsInChildren<T>(inactive)) found.push_back(match);
        }
        return found;
    }

    // The rest is the engine's own, on `State<World>()`.
    void StartComponents();
    void Update();
    void LateUpdate();
    void FixedUpdate();
    void DrawGui(Gui& gui);
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();
    void DestroyDoomed();
    void DestroyEverything();

    // While the game is paused only system sheets run.
    static bool MayRun(const Component& component);

    const std::string& activeScene() const { return activeScene_; }
    void SetActiveScene(std::string scene) { activeScene_ = std::move(scene); }
    // The roots that `build` creates belong to `scene` and wake together when it has returned.
    void BuildScene(const std::string& scene, const Action& build);
    void DestroyScene(const std::string& scene);

private:
    friend class Component;
    friend class SceneObject;

    SceneObject& Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent);
    void Enlist(Component& component);
    template <class Call>
    void RunHook(Component::Hook hook, Call call);
    template <class Call>
    void NotifyAll(Call call);
    bool FinishDoomed();
    void FreeDoomed();

    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    std::vector<Component*> unstarted_;
    std::array<std::vector<Component*>, Component::kHookCount> hooked_;
    std::vector<SceneObject*> doomedObjects_;
    std::vector<Component*> doomedComponents_;
    std::string activeScene_ = "Untitled";
    std::vector<SceneObject*>* rootsBeingBuilt_ = nullptr;
    int lastInstanceId_ = 0;
};

}  // namespace pinloop
