// The look of the exit popup.
#pragma once

namespace pinloop {

// Adds it to the engine scene that is being built.
void AddExitPopup();

}  // namespace pinloop
