// The title's own store checks, which prompt for any other major or minor version. The game as shipped asks
// `StoreUpdateChecker` instead.
#pragma once

#include "engine/runtime/routine.h"

namespace pinloop {

Routine GoogleVersionCheck();
Routine AppleVersionCheck();
// Queues the prompt, unless today is marked as checked, and marks it.
void ShowStoreUpdatePopup();

}  // namespace pinloop
