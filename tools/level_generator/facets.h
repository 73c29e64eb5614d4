// Ornaments cut like a gem: an outline filled with triangles, less the few ropes that leave pins odd.
#pragma once

#include <optional>

#include "style.h"

namespace pinloop {

// Rings inside one another, joined by struts.
std::optional<Figure> CutGem(const Style& style, int size, Dice& dice);
// A patch of a regular grid of pins, each joined to its nearest neighbours.
std::optional<Figure> CutLattice(const Style& style, int size, Dice& dice);

}  // namespace pinloop
