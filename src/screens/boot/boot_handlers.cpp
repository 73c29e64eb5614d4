#include "screens/boot/boot_handlers.h"

#include "engine/runtime/application.h"
#include "engine/runtime/time.h"
#include "engine/scene/engine_scenes.h"
#include "platform/consent/zt_consent.h"
#include "platform/events/velta_light.h"
#include "screens/boot/game_scenes.h"
#include "ui/busy/indicator_with_message.h"

namespace pinloop {

void EmptyScene::Start() {
    // A designer is no player, and is asked for no consent.
    EngineScenes::Load(Application::IsEditor() ? GameScenes::kMain : GameScenes::kLoading);
}

void LoadingHandler::Start() {
    ZTConsent::Begin([] {
        VELTALight::logEvent("LoadCompleteTime", {static_cast<float>(Time::RealTime()), "IN"});
        EngineScenes::Load(GameScenes::kMain);
        IndicatorWithMessage::Show("Loading");
    });
}

}  // namespace pinloop
