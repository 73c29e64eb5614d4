#include "screens/install.h"

#include "engine/runtime/registry.h"
#include "screens/boot/game_scenes.h"
#include "screens/director/director.h"
#include "screens/scenery/effects.h"

namespace pinloop {

void InstallScreens() {
    GameScenes::Register();
    Effects::AddTemplates();
    Registry::Add<Director>();
}

}  // namespace pinloop
