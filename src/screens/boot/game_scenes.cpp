#include "screens/boot/game_scenes.h"

#include "engine/data/resources.h"
#include "engine/render/camera.h"
#include "engine/runtime/application.h"
#include "engine/scene/engine_scenes.h"
#include "engine/scene/world.h"
#include "foundation/sound/sound_manager.h"
#include "screens/boot/boot_handlers.h"
#include "screens/clear/clear_layout.h"
#include "screens/daily_reward/daily_reward_popup_layout.h"
#include "screens/director/director.h"
#include "screens/editor/editor_scene_layout.h"
#include "screens/exit/exit_layout.h"
#include "screens/levels/level_scene_layout.h"
#include "screens/message/message_layout.h"
#include "screens/packs/package_scene_layout.h"
#include "screens/pause/pause_layout.h"
#include "screens/play/play_layout.h"
#include "screens/scenery/effects.h"
#include "screens/scenery/night_sky.h"
#include "screens/settings/settings_popup_layout.h"
#include "screens/store/store_popup_layout.h"
#include "screens/store_update/store_update_popup_layout.h"
#include "screens/time_attack_result/time_attack_result_layout.h"
#include "screens/title/intro_scene_layout.h"
#include "ui/layout/member.h"
#include "ui/orientation/orientation_observer.h"

namespace pinloop {
namespace {

// It follows the screen for the whole run. It needs a main camera when it wakes, so it comes after the sky;
// it turns that camera between the design resolution that the game is drawn for and the same on its side.
void AddOrientationObserver() {
    if (World::FindComponent<OrientationObserver>()) return;
    SceneObject& holder = SceneObject::Create("OrientationObserver");
    holder.KeepAcrossScenes();
    holder.AddComponent<OrientationObserver>(kDesignResolution);
}

void BuildBootScene() {
    AddNightSky();
    AddOrientationObserver();
    SceneObject::Create("EmptyScene").AddComponent<EmptyScene>();
}

void BuildLoadingScene() {
    AddNightSky();
    // The consent gate locks the scene manager, which then looks for its roots.
    Member::AddRoots();
    SceneObject::Create("LoadingHandler").AddComponent<LoadingHandler>();
}

void AddScreens() {
    AddIntroScene();
    AddPackageScene();
    AddLevelScene();
    AddPlayScene();
    if (Application::IsEditor()) AddEditorScene();
}

void AddPopups() {
    AddStorePopup();
    AddDailyRewardPopup();
    AddSettingsPopup();
    AddStoreUpdatePopup();
    AddMessagePopup();
    AddClearPopup();
    AddTimeAttackClearPopup();
    AddPausePopup();
    AddExitPopup();
}

void BuildMainScene() {
    // The director wakes first, so that the screens find the services running.
    SceneObject::Create("Director").AddComponent<Director>(AddNightSky());
    // There can be only one, and an old main scene lives until its successor has woken.
    if (!World::FindComponent<SoundManager>())
        Resources::Instantiate(SoundManager::kTemplate)->KeepAcrossScenes();
    Effects::AddLayer();
    Member::AddRoots();
    AddScreens();
    AddPopups();
}

}  // namespace

void GameScenes::Register() {
    EngineScenes::Register(kBoot, BuildBootScene);
    EngineScenes::Register(kLoading, BuildLoadingScene);
    EngineScenes::Register(kMain, BuildMainScene);
}

}  // namespace pinloop
