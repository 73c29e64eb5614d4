// Draws puzzles side by side as an SVG picture, for choosing among them by eye.
#pragma once

#include <string>
#include <vector>

#include "puzzle.h"

namespace pinloop {

struct Proof {
    std::string caption;
    Puzzle puzzle;
};

// Double ropes are drawn thick and one-way ropes dotted.
std::string ContactSheet(const std::vector<Proof>& proofs);

}  // namespace pinloop
