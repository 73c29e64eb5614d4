// Decides whether a level may ship.
#pragma once

#include "puzzle/level/level.h"

namespace pinloop {

// The first reason why the level cannot be drawn, or cannot be cleared along its own path.
std::optional<std::string> FindFault(Level level);

}  // namespace pinloop
