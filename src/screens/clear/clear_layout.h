// The look of the clear popup.
#pragma once

namespace pinloop {

// Adds it to the engine scene that is being built.
void AddClearPopup();

}  // namespace pinloop
