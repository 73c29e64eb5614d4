// The look of the message popup.
#pragma once

namespace pinloop {

// Adds it to the engine scene that is being built.
void AddMessagePopup();

}  // namespace pinloop
