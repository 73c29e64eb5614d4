// The look of the time-attack result popup.
#pragma once

namespace pinloop {

// Adds it to the engine scene that is being built.
void AddTimeAttackClearPopup();

}  // namespace pinloop
