// A rough stand-in for the eye, good enough to sort out what is not worth showing to a designer.
#pragma once

#include "figure.h"

namespace pinloop {

// Higher for a figure that fills the board evenly, with open angles, few slopes and many junctions.
int Beauty(const Figure& figure, int intersectionCost);

}  // namespace pinloop
