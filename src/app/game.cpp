#include "app/game.h"

namespace pinloop {

void StartGame() {}

}  // namespace pinloop
