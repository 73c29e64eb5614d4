// The requests that move between screens, popups and engine scenes. None waits for what it starts.
#include "automation/requests/commands.h"
#include "automation/requests/scene_graph.h"
#include "engine/scene/engine_scenes.h"
#include "foundation/tasks/task_manager.h"
#include "screens/boot/game_scenes.h"
#include "ui/scene/scene.h"

namespace pinloop::requests {
namespace {

constexpr float kSecondsBetweenPopups = 0.3f;

std::string CurrentPopupName() { return Scene::IsPopupOpen() ? Scene::CurrentPopup()->name() : ""; }

Routine CoChangeScene(std::string scene, std::string engineScene, Any param) {
    while (Scene::IsPopupOpen()) {
        Scene::ClosePopup(CurrentPopupName());
        co_await Seconds{kSecondsBetweenPopups};
    }
    if (!engineScene.empty()) {
        Scene::ChangeEngineScene(engineScene, scene, param, GameScenes::kLoading);
    } else if (scene.ends_with("Popup")) {
        Scene::ShowPopup(scene, param);
    } else {
        Scene::ChangeTo(scene, param);
    }
}

Routine CoLoadLevel(std::string name) {
    // A screen change that is under way would go on to leave the new scene's first screen.
    if (Scene::IsLocked()) co_await Seconds{Scene::SceneChangeTime()};
    EngineScenes::Load(name);
}

}  // namespace

JobResponse ChangeScene(const Params& params) {
    TaskManager::StartRoutine(
        CoChangeScene(params.Text("scene"), params.Text("engineScene"), params.Value("param")));
    return StringResponse();
}

JobResponse OpenPopup(const Params& params) {
    const std::string popup = params.Text("popup");
    if (Scene::ShowPopup(popup)) return StringResponse(CurrentPopupName());
    if (Scene::IsPopupOpen(popup)) return StringResponse("Popup Open failed");
    throw std::invalid_argument("'" + popup + "' popup not found.");
}

JobResponse ClosePopup(const Params&) {
    if (Scene::IsPopupOpen()) Scene::ClosePopup(CurrentPopupName());
    return StringResponse(CurrentPopupName());
}

JobResponse LoadLevel(const Params& params) {
    const std::string name = params.Text(params.Text("name").empty() ? "index" : "name");
    if (!EngineScenes::Exists(name))
        throw std::invalid_argument("The engine scene '" + name + "' does not exist.");
    TaskManager::StartRoutine(CoLoadLevel(name));
    return StringResponse();
}

JobResponse GetSceneGraph(const Params&) {
    const std::optional<SceneGraph> graph = SceneGraph::Get();
    return StringResponse(graph ? graph->ToJson() : "null");
}

}  // namespace pinloop::requests
