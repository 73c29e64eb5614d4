// Writes a puzzle as the level editor's level file.
#pragma once

#include <string>

#include "puzzle.h"

namespace pinloop {

std::string LevelText(const Puzzle& puzzle);

}  // namespace pinloop
