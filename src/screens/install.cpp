/*
 * Makes the screens known to the engine before any of them is loaded. The level slot is registered
 * as a building function under kSlotTemplate, the same key by which LevelSceneHandler later
 * instantiates its slots.
 */
#include "screens/install.h"

#include "engine/data/resources.h"
#include "engine/runtime/registry.h"
#include "screens/boot/game_scenes.h"
#include "screens/director/director.h"
#include "screens/director/hosts.h"
#include "screens/levels/level_scene_handler.h"
#include "screens/levels/level_scene_layout.h"
#include "screens/play/play_scene_handler.h"
#include "screens/scenery/effects.h"

namespace pinloop {

void InstallScreens() {
    GameScenes::Register();
    Effects::AddTemplates();
    Resources::AddTemplate(LevelSceneHandler::kSlotTemplate, BuildLevelSlot);
    ProvideHosts();
    Registry::Add<Director, PlaySceneHandler>();
}

}  // namespace pinloop
