#include "app/game.h"

#include "engine/scene/engine_scenes.h"
#include "foundation/install.h"
#include "monetisation/install.h"
#include "platform/install.h"
#include "puzzle/install.h"
#include "screens/boot/game_scenes.h"
#include "screens/install.h"
#include "ui/install.h"

namespace pinloop {

void StartGame() {
    InstallFoundation();
    InstallUi();
    InstallPlatform();
    InstallMonetisation();
    InstallPuzzle();
    InstallScreens();
    EngineScenes::Load(GameScenes::kBoot);
}

}  // namespace pinloop
