#include "screens/boot/boot_handlers.h"

#include "engine/runtime/application.h"
#include "engine/runtime/time.h"
#include "engine/scene/engine_scenes.h"
#include "engine/scene/scene_object.h"
#include "platform/consent/zt_consent.h"
#include "platform/events/velta_light.h"
#include "screens/boot/game_scenes.h"
#include "ui/busy/indicator_with_message.h"
#include "ui/scene/engine_scene_change.h"

namespace pinloop {
namespace {

Routine CoLoadMainScene(Ref<SceneObject> loader) {
    // A change of engine scenes may be only passing through this one, and then unloads it.
    while (IsEngineSceneChanging()) co_await NextFrame{};
    if (loader->isBeingDestroyed()) co_return;
    ZTConsent::Begin([] {
        VELTALight::logEvent("LoadCompleteTime", {static_cast<float>(Time::RealTime()), "IN"});
        EngineScenes::Load(GameScenes::kMain);
        IndicatorWithMessage::Show("Loading");
    });
}

}  // namespace

void EmptyScene::Start() {
    // A designer is no player, and is asked for no consent.
    EngineScenes::Load(Application::IsEditor() ? GameScenes::kMain : GameScenes::kLoading);
}

void LoadingHandler::Start() { StartRoutine(CoLoadMainScene(object())); }

}  // namespace pinloop
