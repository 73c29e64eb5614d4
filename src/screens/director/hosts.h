// What the lower layers ask of the screens.
#pragma once

namespace pinloop {

// Provides the puzzle's host and the progress that the game service is told of.
void ProvideHosts();

}  // namespace pinloop
