// Chooses the levels of a time-attack run.
#pragma once

#include <span>

#include "puzzle/flow/selection.h"

namespace pinloop {

// A random choice among the packs that the player has reached and the time attack's own, in playing order.
// It is shorter than a full run only when the level data is.
std::vector<LevelAddress> BringTimeAttackLevels();

// A level of one of the packs `seeds`, with another index than `prev`. `seeds` must not be empty.
LevelAddress PickByPack(std::span<const int> seeds, int prev);

}  // namespace pinloop
