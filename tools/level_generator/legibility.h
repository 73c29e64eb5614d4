// The limits within which a finger can follow a figure.
#pragma once

#include <optional>
#include <string>

#include "figure.h"

namespace pinloop {

// How many pairs of a pin and a rope are closer than so many hundredths of a cell.
int CountNearMisses(const Figure& figure, int distance);
// How many pairs of ropes leave a pin at an angle below the one whose tangent is given in thousandths.
int CountNarrowAngles(const Figure& figure, int tangent);
int CountIntersections(const Figure& figure);

bool IsLegible(const Figure& figure);
// What keeps the figure from being a level, apart from its odd pins.
std::optional<std::string> FindFault(const Figure& figure);

}  // namespace pinloop
