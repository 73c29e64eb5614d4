// The entry point of the puzzle layer.
#pragma once

namespace pinloop {

// Registers the board's templates and the level-data facades.
void InstallPuzzle();

}  // namespace pinloop
