/*
 * Installs the layers one after another, then reports damaged prefs and loads the boot scene. The
 * scene comes last so that it finds every layer installed.
 */
#include "app/game.h"

#include "automation/install.h"
#include "engine/data/prefs.h"
#include "engine/scene/engine_scenes.h"
#include "foundation/install.h"
#include "monetisation/install.h"
#include "platform/install.h"
#include "puzzle/install.h"
#include "screens/boot/game_scenes.h"
#include "screens/install.h"
#include "services/stand_in/sheet.h"
#include "ui/install.h"

namespace pinloop {
namespace {

// Does nothing when there is no notice, so an undamaged game starts without the sheet.
void TellOfDamagedPrefs() {
    if (const auto notice = Prefs::DamageNotice()) {
        Sheet::ShowMessage({.name = "DamageSheet", .title = "Saved game damaged", .body = *notice});
    }
}

}  // namespace

void StartGame() {
    InstallFoundation();
    InstallUi();
    InstallPlatform();
    InstallMonetisation();
    InstallPuzzle();
    InstallScreens();
    InstallAutomation();
    TellOfDamagedPrefs();
    EngineScenes::Load(GameScenes::kBoot);
}

}  // namespace pinloop
