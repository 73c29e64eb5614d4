// Puts the layers together into the game.
#pragma once

namespace pinloop {

// Installs every layer in the running engine and begins loading the first scene.
void StartGame();

}  // namespace pinloop
