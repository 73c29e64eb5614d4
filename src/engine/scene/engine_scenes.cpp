/*
 * Loads, replaces and unloads named scenes on top of the `World`, which knows them by key only.
 * `Load` merely queues a request and hands out a status that it shares with the queue. `Advance`
 * later takes the oldest request, builds its scene and marks the status done. The list of loaded
 * scenes is kept in load order, which decides between two scenes of one name.
 */
#include "engine/scene/engine_scenes.h"

#include <fmt/format.h>

#include <deque>

#include "engine/runtime/log.h"
#include "engine/runtime/state.h"
#include "engine/scene/world.h"

namespace pinloop {
namespace {

struct LoadedScene {
    std::string name;
    // Tells two loads of one scene apart.
    std::string key;
};

struct PendingLoad {
    std::string name;
    LoadMode mode;
    std::shared_ptr<SceneLoad::Status> status;
};

struct Scenes {
    std::map<std::string, Action> builders;
    // The scene that the world starts with has no builder here, and its name serves as its key.
    std::vector<LoadedScene> loaded{{State<World>().activeScene(), State<World>().activeScene()}};
    std::deque<PendingLoad> pending;
    int loadCount = 0;
};

void Activate(const PendingLoad& load) {
    auto& scenes = State<Scenes>();
    auto& world = State<World>();
    const auto builder = scenes.builders.find(load.name);
    if (builder == scenes.builders.end()) {
        Log::Error(fmt::format("The engine scene '{}' does not exist.", load.name));
        return;
    }
    // The count runs over all scenes, so loading Menu, Shop and Menu again gives Menu#1, Shop#2
    // and Menu#3.
    const std::string key = fmt::format("{}#{}", load.name, ++scenes.loadCount);
    if (load.mode == LoadMode::Single) {
        // The list is emptied first, so that whatever asks during the destruction finds none of
        // the old scenes loaded.
        for (const LoadedScene& old : std::exchange(scenes.loaded, {})) world.DestroyScene(old.key);
        world.SetActiveScene(key);
        // Clears away what is doomed before the builder runs, so that the new objects do not meet
        // it.
        world.DestroyDoomed();
    }
    // Listed ahead of the build, so that the builder already finds its own scene loaded.
    scenes.loaded.push_back({load.name, key});
    world.BuildScene(key, builder->second);
}

}  // namespace

void EngineScenes::Register(std::string name, Action build) {
    State<Scenes>().builders[std::move(name)] = std::move(build);
}

bool EngineScenes::Exists(const std::string& name) { return State<Scenes>().builders.contains(name); }

SceneLoad EngineScenes::Load(std::string name, LoadMode mode) {
    const auto status = std::make_shared<SceneLoad::Status>();
    State<Scenes>().pending.push_back({std::move(name), mode, status});
    return SceneLoad(status);
}

void EngineScenes::Advance() {
    auto& pending = State<Scenes>().pending;
    if (pending.empty()) return;
    pending.front().status->progress = SceneLoad::kLoadedProgress;
    // A held load also holds up those queued behind it, as only the front is looked at.
    if (!pending.front().status->allowActivation) return;

    // Taken off the queue before the activation, since a builder may call `Load` and so add to the
    // queue.
    const PendingLoad load = std::move(pending.front());
    pending.pop_front();
    Activate(load);
    load.status->progress = 1;
    // Also reached for an unknown name, so that whoever waits for the load is not left hanging.
    load.status->done = true;
}

bool EngineScenes::AnyPending() { return !State<Scenes>().pending.empty(); }

void EngineScenes::Unload(const std::string& name) {
    auto& loaded = State<Scenes>().loaded;
    auto& world = State<World>();
    const auto oldest = std::ranges::find(loaded, name, &LoadedScene::name);
    if (oldest == loaded.end()) return;
    // Must be read before the entry is erased. The scene loaded last then takes over as the active
    // one, if any is left.
    const bool wasActive = oldest->key == world.activeScene();
    world.DestroyScene(oldest->key);
    loaded.erase(oldest);
    if (wasActive && !loaded.empty()) world.SetActiveScene(loaded.back().key);
}

bool EngineScenes::IsLoaded(const std::string& name) {
    return std::ranges::count(State<Scenes>().loaded, name, &LoadedScene::name) > 0;
}

std::string EngineScenes::Active() {
    const auto& loaded = State<Scenes>().loaded;
    // Turns the key back into a name: Menu#3 is reported as Menu.
    const auto active = std::ranges::find(loaded, State<World>().activeScene(), &LoadedScene::key);
    return active == loaded.end() ? "" : active->name;
}

void EngineScenes::SetActive(const std::string& name) {
    for (const LoadedScene& scene : State<Scenes>().loaded) {
        // The loop goes on after a match, so of two loads of one name the newer becomes active,
        // whereas `Unload` picks the older.
        if (scene.name == name) State<World>().SetActiveScene(scene.key);
    }
}

}  // namespace pinloop
