#include "app/game.h"

#include "engine/data/prefs.h"
#include "foundation/install.h"
#include "platform/install.h"
#include "services/stand_in/sheet.h"
#include "ui/install.h"

namespace pinloop {
namespace {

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
    TellOfDamagedPrefs();
}

}  // namespace pinloop
