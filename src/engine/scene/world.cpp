/*
 * Owns the objects in a map and keeps lists of raw pointers to components that wait for their
 * start or take part in a hook. Enlist fills those lists, StartComponents moves components past
 * their start, and the hook passes call those that are running, started and allowed to run.
 * Destruction is put off: doomed objects and components are collected, finished in rounds, taken
 * out of every list, and only then freed.
 */
#include "engine/scene/world.h"

#include "engine/runtime/engine.h"
#include "engine/runtime/log.h"
#include "engine/runtime/state.h"
#include "engine/scene/system_sheet.h"

namespace pinloop {

const std::vector<SceneObject*>& World::Roots() { return State<World>().roots_; }

std::vector<SceneObject*> World::Objects(Inactive inactive) {
    std::vector<SceneObject*> objects;
    for (SceneObject* root : Roots()) {
        for (SceneObject* member : root->Subtree(inactive)) objects.push_back(member);
    }
    return objects;
}

SceneObject* World::Find(std::string_view nameOrPath) {
    const bool fromRoot = nameOrPath.starts_with('/');
    if (fromRoot) nameOrPath.remove_prefix(1);
    const size_t slash = nameOrPath.find('/');
    for (SceneObject* first : fromRoot ? Roots() : Objects()) {
        if (first->name() != nameOrPath.substr(0, slash)) continue;
        SceneObject* found =
            slash == std::string_view::npos ? first : first->Find(nameOrPath.substr(slash + 1));
        // Roots and path look-ups include inactive objects, so activity is checked here. If the
        // rest of the path is not below this object, the search goes on with the next one of the
        // same name.
        if (found && found->activeInHierarchy()) return found;
    }
    return nullptr;
}

bool World::MayRun(const Component& component) {
    return !Engine::Current().paused() || SystemSheet::Holds(component.object());
}

SceneObject& World::Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    SceneObject& adopted = *object;
    objects_.emplace(&adopted, std::move(object));
    adopted.parent_ = parent;
    adopted.siblings().push_back(&adopted);
    if (parent) return adopted;

    adopted.scene_ = activeScene_;
    // Roots made inside BuildScene are held back and collected, so that it can wake them together.
    if (rootsBeingBuilt_) {
        adopted.building_ = true;
        rootsBeingBuilt_->push_back(&adopted);
    }
    return adopted;
}

void World::Enlist(Component& component) {
    if (&component == &component.transform()) return;
    // A second call before the start adds the component again; StartComponents passes over the
    // repeat because started_ is set by then.
    if (!component.started_) unstarted_.push_back(&component);
    // One flag covers all the hook lists, so a component that is already in them is not added
    // twice.
    if (std::exchange(component.listed_, true)) return;
    for (size_t hook = 0; hook < hooked_.size(); ++hook) {
        if (!component.unusedHooks_[hook]) hooked_[hook].push_back(&component);
    }
}

void World::StartComponents() {
    // Starting one may enable others, which join the list and start in the same pass.
    for (size_t i = 0; i < unstarted_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component& component = *unstarted_[i];
        if (component.started_ || !component.running_ || !MayRun(component)) continue;
        // Set before the call, so Start is not run again even if it fails.
        component.started_ = true;
        RunLogged([&] { component.Start(); });
    }
    // A component held up only by the pause stays for a later pass. One that is no longer running
    // leaves, and Enlist can add it again because it has not started.
    std::erase_if(unstarted_,
                  [](const Component* component) { return component->started_ || !component->running_; });
}

template <class Call>
void World::RunHook(Component::Hook hook, Call call) {
    std::vector<Component*>& list = hooked_[hook];
    // Components enlisted by a hook join at the end and wait for the next pass. Access is by index
    // because the list may reallocate as it grows.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component& component = *list[i];
        // A paused game is still drawn.
        if (component.running_ && component.started_ && (hook == Component::kGui || MayRun(component))) {
            RunLogged([&] { call(component); });
        }
    }
    // Enlist tests the same bit, so a component dropped here does not return to this list.
    std::erase_if(list, [hook](const Component* component) { return component->unusedHooks_.test(hook); });
}

void World::Update() {
    // Most of a scene is inactive at any time. It leaves the lists, and joins them again when it is enabled.
    for (auto& list : hooked_) {
        // Clearing the flag along with the entries is what lets Enlist add the component again. No
        // hook runs in this loop, so all lists agree on who leaves.
        for (Component* component : list) component->listed_ = component->running_;
        std::erase_if(list, [](const Component* component) { return !component->listed_; });
    }
    RunHook(Component::kUpdate, [](Component& component) { component.Update(); });
}

void World::LateUpdate() {
    RunHook(Component::kLateUpdate, [](Component& component) { component.LateUpdate(); });
}

void World::FixedUpdate() {
    RunHook(Component::kFixedUpdate, [](Component& component) { component.FixedUpdate(); });
}

void World::DrawGui(Gui& gui) {
    RunHook(Component::kGui, [&](Component& component) { component.OnGUI(gui); });
}

template <class Call>
void World::NotifyAll(Call call) {
    // The search returns its own list, so a hook may change the tree during the loop. Components
    // on inactive objects are not told.
    for (Component* component : FindComponents<Component>()) {
        if (component->awake_ && !component->doomed_) RunLogged([&] { call(*component); });
    }
}

void World::NotifyPause(bool paused) {
    NotifyAll([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused) {
    NotifyAll([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::NotifyQuit() {
    NotifyAll([](Component& component) { component.OnApplicationQuit(); });
}

// Nothing is freed until every doomed component has had its last word, so those words may use one another.
void World::DestroyDoomed() {
    if (doomedObjects_.empty() && doomedComponents_.empty()) return;
    // The last calls may doom further objects or components, so rounds repeat until one finishes
    // nothing new.
    while (FinishDoomed()) {
    }
    FreeDoomed();
}

bool World::FinishDoomed() {
    // A copy, because finishing a component may add to the member list.
    std::vector<Component*> doomed = doomedComponents_;
    for (SceneObject* object : doomedObjects_) {
        for (Component* component : object->GetComponentsInChildren<Component>(Inactive::Include)) {
            doomed.push_back(component);
        }
    }
    bool finishedAny = false;
    // The |= calls Finish on each component, where a short-circuiting || would stop after the
    // first success.
    for (Component* component : doomed) finishedAny |= component->Finish();
    return finishedAny;
}

void World::FreeDoomed() {
    const auto finished = [](const Component* component) { return component->finished_; };
    std::erase_if(unstarted_, finished);
    for (auto& list : hooked_) std::erase_if(list, finished);

    // Holds everything until the function returns, so that no destructor runs while the lists and
    // the tree are still being taken apart.
    std::vector<std::unique_ptr<Trackable>> dead;
    // Single components go before the objects, while the objects that own them are still in place.
    for (Component* component : std::exchange(doomedComponents_, {})) {
        auto& components = component->object().components_;
        const auto slot = std::ranges::find(components, component, &std::unique_ptr<Component>::get);
        component->EndLife();
        dead.push_back(std::move(*slot));
        components.erase(slot);
    }

    const std::vector<SceneObject*> objects = std::exchange(doomedObjects_, {});
    // All are detached before any subtree is walked. If a parent and its child are both doomed,
    // the child is then no longer in the parent's subtree, and each object is extracted from the
    // map just once.
    for (SceneObject* object : objects) std::erase(object->siblings(), object);
    for (SceneObject* object : objects) {
        for (SceneObject* member : object->Subtree(Inactive::Include)) {
            member->EndLife();
            for (const auto& component : member->components_) component->EndLife();
            dead.push_back(std::move(objects_.extract(member).mapped()));
        }
    }
}

void World::DestroyEverything() {
    // Components may create new roots in their last calls, so this repeats until none is left.
    while (!roots_.empty()) {
        for (SceneObject* root : roots_) root->Destroy();
        DestroyDoomed();
    }
}

void World::BuildScene(const std::string& scene, const Action& build) {
    const std::string previous = std::exchange(activeScene_, scene);
    std::vector<SceneObject*> roots;
    rootsBeingBuilt_ = &roots;
    RunLogged(build);
    // Cleared before anything wakes, so roots that waking components create are not held back.
    rootsBeingBuilt_ = nullptr;

    std::vector<Component*> changed;
    // All roots are marked before any component is told, so the first one to wake already finds
    // the other roots active.
    for (SceneObject* root : roots) {
        root->building_ = false;
        root->MarkActivity(changed);
    }
    for (Component* component : changed) component->FollowActivity();
    // Restored last, so roots created while components wake still belong to the new scene.
    activeScene_ = previous;
}

void World::DestroyScene(const std::string& scene) {
    for (SceneObject* root : roots_) {
        if (root->scene_ == scene) root->Destroy();
    }
}

}  // namespace pinloop
