#include "app/game.h"

#include "foundation/install.h"
#include "ui/install.h"

namespace pinloop {

void StartGame() {
    InstallFoundation();
    InstallUi();
}

}  // namespace pinloop
