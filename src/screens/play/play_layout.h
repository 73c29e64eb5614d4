// The look of the play screen.
#pragma once

namespace pinloop {

// Adds it to the engine scene that is being built.
void AddPlayScene();

}  // namespace pinloop
