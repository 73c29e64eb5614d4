// Colours an ornament so that ropes which its symmetry exchanges look alike.
#pragma once

#include <vector>

#include "dice.h"
#include "figure.h"

namespace pinloop {

// Gives the layers the colours in turn, from the middle outwards. A figure that is nearly all one layer
// is painted in bands instead.
Figure Paint(const Figure& layered, const std::vector<Ink>& colours, Dice& dice);

}  // namespace pinloop
