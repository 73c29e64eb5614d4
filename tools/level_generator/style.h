// What the attempts at one ornament have in common.
#pragma once

#include "shapes.h"
#include "symmetry.h"

namespace pinloop {

struct Style {
    Symmetry symmetry;
    Slopes slopes;
    int top = 0;
    int intersectionCost = 0;
    // Out of ten layers, how many are rings round the middle; the others are tiles.
    int ringShare = 0;
    std::vector<Polyline> tiles;
    // Ropes pass over each other without a pin.
    bool woven = false;
    // A grown figure gets a bar through its middle, which leaves just two pins to start from.
    bool barred = false;
};

}  // namespace pinloop
