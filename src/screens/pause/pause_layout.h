// The look of the pause popup.
#pragma once

namespace pinloop {

// Adds it to the engine scene that is being built.
void AddPausePopup();

}  // namespace pinloop
