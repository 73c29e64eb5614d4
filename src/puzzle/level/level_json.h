// The JSON value of a level, for a source file that puts levels into a larger document.
#pragma once

#include "engine/data/json.h"
#include "puzzle/level/level.h"

namespace pinloop {

// What `Level::ToJson` writes out.
Json LevelJson(const Level& level);

}  // namespace pinloop
