// The mirrors, turns and shifts by which a motif is repeated, and the ropes they map onto each other.
#pragma once

#include <vector>

#include "figure.h"

namespace pinloop {

struct Motion {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point shift;

    Point operator()(Point p) const { return xAxis * p.x + yAxis * p.y + shift; }
    Segment operator()(Segment s) const { return {(*this)(s.a), (*this)(s.b)}; }
};

// Every motion that makes a copy of a motif, starting with the one that leaves it in place.
using Symmetry = std::vector<Motion>;

Symmetry LeftRightMirror();
// `top` is the figure's highest row; its lowest is row 0.
Symmetry TwoMirrors(int top);
Symmetry HalfTurn(int top);
// These two act on the square at the foot of the board.
Symmetry QuarterTurns();
Symmetry FourMirrors();
// The left-right mirror on each of several storeys.
Symmetry Storeys(int count, int height);

// The distinct segments of all copies of a line; none if a copy leaves the board.
std::vector<Segment> Repeat(const Polyline& line, const Symmetry& symmetry);

// Indices of ropes that the figure's own upright mirrors and half turn exchange.
using Orbit = std::vector<size_t>;
std::vector<Orbit> OrbitsOf(const Figure& figure);

}  // namespace pinloop
