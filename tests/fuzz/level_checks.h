// What the two forms of a level have to promise alike.
#pragma once

#include "puzzle/level/level.h"

namespace pinloop {

// A level without a fault can be put on a figure, and one that may ship is cleared by its own path.
void CheckPlayable(Level level);

}  // namespace pinloop
