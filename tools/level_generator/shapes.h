// The motifs that ornaments are put together from.
#pragma once

#include <vector>

#include "dice.h"
#include "geometry.h"

namespace pinloop {

// The few slopes to which one ornament keeps; that is much of what makes it look designed.
class Slopes final {
public:
    Slopes(Dice& dice, bool turnable);

    bool Allow(Point step) const;
    bool Allow(const Polyline& line) const;

private:
    std::vector<Point> slopes_;
};

// Every well-formed triangle, kite, parallelogram and trapezium, as closed lines from the origin.
std::vector<Polyline> AllTiles(const Slopes& slopes);

// A line between two points through a few random ones of the area from the origin to `far`.
Polyline Wander(Point from, Point to, int bends, Point far, Dice& dice);

}  // namespace pinloop
