// Replacing the whole engine scene.
#include "ui/scene/engine_scene_change.h"

#include "engine/data/resources.h"
#include "engine/runtime/time.h"
#include "engine/scene/engine_scenes.h"
#include "engine/tween/tween.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/pools/zt_pool.h"
#include "foundation/tasks/task_manager.h"
#include "ui/scene/scene_state.h"
#include "ui/transitions/transition.h"

namespace pinloop {
namespace {

struct Changes {
    int underWay = 0;
};

// The progress follows whichever is behind, the load or the clock.
Routine CoHoldActivation(SceneLoad load, float minSeconds) {
    load.SetAllowActivation(false);
    float waited = 0;
    float progress = 0;
    while (progress < SceneLoad::kLoadedProgress && !load.isDone()) {
        Scene::SetLoadingProgress(Clamp01(progress / SceneLoad::kLoadedProgress));
        co_await NextFrame{};
        waited += Time::DeltaTime();
        progress = std::min(waited / minSeconds, load.progress());
    }
    load.SetAllowActivation(true);
    Scene::SetLoadingProgress(1);
}

void ReplaceActiveScene(const std::string& name) {
    // Read only now: a loading scene may have moved on to another scene by itself.
    const std::string old = EngineScenes::Active();
    EngineScenes::SetActive(name);
    ZTPool::Clear();
    Tweens::CompleteAll();
    EngineScenes::Unload(old);
    Resources::UnloadUnused();
}

// They were to go with the old engine scene. Nobody can close them now that it stays.
void HideDroppedPopups() {
    for (const auto& [name, popup] : SceneState::Get().popupCache) {
        if (popup && !Scene::IsPopupOpen(name)) popup->SetActive(false);
    }
}

Routine LoadAdditiveScene(std::string name, float minSeconds) {
    const SceneLoad load = EngineScenes::Load(name, LoadMode::Additive);
    if (minSeconds > 0) co_await CoHoldActivation(load, minSeconds);
    co_await load;
    if (!EngineScenes::IsLoaded(name)) {
        Log::Error("nextScene IsValid false");
        HideDroppedPopups();
        co_return;
    }
    if (Scene::CurrentScene()) {
        co_await DefaultTransition().TranslateOut(Scene::SceneChangeTime() / 2);
        SceneState::Get().currentScene = nullptr;
    }
    ReplaceActiveScene(name);
}

Routine CoChangeEngineScene(std::string engineSceneName, std::string sceneName, Any param,
                            std::string loadingScene) {
    ++State<Changes>().underWay;
    if (Scene::CurrentScene()) {
        Transition& cover = Scene::CreateTransition("", false);
        co_await cover.CoTransitionOut(0);
    }
    Scene::SetLoadingProgress(0);
    if (loadingScene != Scene::kNoLoadingScene) co_await LoadAdditiveScene(loadingScene, 0);
    co_await LoadAdditiveScene(engineSceneName, 2 * Scene::SceneChangeTime());

    --State<Changes>().underWay;
    Debugger::Assert(!Scene::CurrentScene(), "Scene.ChangeEngineScene : The old scene is still current.");
    Scene::ChangeTo(sceneName, param);
    if (!Scene::CurrentScene()) co_return;

    // That change had no out step, which is where an advert is shown. A cover is only taken off again by an
    // entry that lasts beyond this frame.
    Transition& transition = Scene::CreateTransition(sceneName, true);
    const bool entryGoesOn = Scene::SceneChangeTime() / 2 > Time::DeltaTime();
    if (entryGoesOn || &transition != &DefaultTransition()) co_await transition.CoTransitionOut(0);
}

}  // namespace

bool IsEngineSceneChanging() { return State<Changes>().underWay > 0; }

void Scene::ChangeEngineScene(const std::string& engineSceneName, const std::string& sceneName, Any param,
                              const std::string& loadingScene) {
    ClearQueuePopup();
    ClearPopupStack();
    TaskManager::StartRoutine(
        CoChangeEngineScene(engineSceneName, sceneName, std::move(param), loadingScene));
}

float Scene::LoadingProgress() { return SceneState::Get().loadingProgress; }

void Scene::SetLoadingProgress(float progress) { SceneState::Get().loadingProgress = progress; }

}  // namespace pinloop
