// Changing from one screen to another, and the history of the screens left.
#include <fmt/format.h>

#include "engine/data/prefs.h"
#include "engine/runtime/time.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/tasks/task_manager.h"
#include "ui/scene/scene_state.h"
#include "ui/transitions/transition.h"
#include "ui/ui_events.h"

namespace pinloop {
namespace {

SceneObject* RequireScreen(const std::string& name) {
    return RequireMember(SceneState::Get().sceneCache, name, "scene not found.");
}

// The two halves of a change stand on either side of the switch of `currentScene`. The hooks below
// act on whichever screen is current, so the assignment has to come between leaving and entering.
// Both parameters are taken by value because the routine can outlive the caller's arguments.
Routine CoChange(std::string sceneName, Any param) {
    Log::Info(fmt::format("=============== [ {} ] ===============", sceneName));
    const Ref<SceneObject> next = RequireScreen(sceneName);
    if (!next) co_return;

    SceneState& state = SceneState::Get();
    const float half = state.sceneChangeTime / 2;
    // Has to come before the switch, because the choice of a transition also looks at the name of
    // the screen being left.
    Transition& transition = Scene::CreateTransition(sceneName, true);
    // The first change has no screen to leave, so only the second half runs: 0.5 seconds of the
    // default 1.
    if (state.currentScene) co_await transition.TranslateOut(half);
    state.currentScene = next;
    co_await transition.TranslateIn(half, param);
}

void ReportBootTime() {
    const auto seconds = static_cast<float>(Time::RealTime());
    UiEvents::Get().LogEvent("BootTime", {fmt::format("{}", seconds), ""});
    Prefs::SetFloat("boottime", seconds);
}

}  // namespace

void Scene::ChangeTo(const std::string& sceneName, Any param) {
    SceneState& state = SceneState::Get();
    // Members are collected while no screen is current; a missing root ends the change before any
    // name is looked up.
    if (!state.currentScene && !state.CollectMembers()) return;
    RequireScreen(sceneName);
    state.moveBackward = false;
    TaskManager::StartRoutine(CoChange(sceneName, std::move(param)));
}

// The screen it leaves is not recorded, or two screens would lead back to each other for ever.
// With only A in the history and B current, this pops A, B is not added, and the next call gives
// false.
bool Scene::Back(Any param) {
    SceneState& state = SceneState::Get();
    if (state.sceneHistory.empty()) return false;
    state.moveBackward = true;
    TaskManager::StartRoutine(CoChange(state.sceneHistory.Pop(), std::move(param)));
    return true;
}

// A change can outlast its engine scene, so each of the four hooks may find that no screen is current.

void Scene::OnWillLeaveScene() {
    SceneObject* screen = CurrentScene();
    if (!screen) return;
    SetCurtain(screen, true);
    SendOptional(*screen, "OnWillLeaveScene");
}

void Scene::OnDidLeaveScene() {
    SceneObject* screen = CurrentScene();
    if (!screen) return;
    screen->SendMessage("OnLeaveScene");
    screen->SetActive(false);
    if (!SceneState::Get().moveBackward) AddHistory(screen->name());
    onSceneLeaved().Raise();
}

void Scene::OnWillEnterScene(const Any& param) {
    SceneObject* screen = CurrentScene();
    if (!screen) return;
    // A popup may outlast the screen that it was opened over.
    if (IsPopupOpen()) SetCurtain(screen, true);
    EnterMember(*screen, "OnEnterScene", param);
    Prefs::Save();
    onSceneEntered().Raise();
}

void Scene::OnDidEnterScene() {
    SceneObject* screen = CurrentScene();
    if (!screen) return;
    SendOptional(*screen, "OnDidEnterScene");
    if (!IsPopupOpen()) SetCurtain(screen, false);
    // The exchange gives the old flag, so the boot time is reported for the first screen entered
    // and not again.
    if (!std::exchange(SceneState::Get().hasEnteredFirstScene, true)) ReportBootTime();
}

void Scene::AddHistory(const std::string& name) { SceneState::Get().sceneHistory.Add(name); }

void Scene::ClearHistory() { SceneState::Get().sceneHistory.clear(); }

SceneObject* Scene::CurrentScene() { return SceneState::Get().currentScene.get(); }

Camera* Scene::SceneCamera() {
    const SceneObject* screen = CurrentScene();
    return Debugger::Assert(screen, "Scene.SceneCamera : No scene is current.") ? GetCamera(screen) : nullptr;
}

float Scene::SceneChangeTime() { return SceneState::Get().sceneChangeTime; }

// A negative time becomes 0. A change that is already running keeps its old time, since CoChange
// reads it once near its start.
void Scene::SetSceneChangeTime(float seconds) { SceneState::Get().sceneChangeTime = std::max(seconds, 0.0f); }

Event<>& Scene::onSceneEntered() { return SceneState::Get().onSceneEntered; }

Event<>& Scene::onSceneLeaved() { return SceneState::Get().onSceneLeaved; }

}  // namespace pinloop
