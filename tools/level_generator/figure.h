// A drawing of ropes between pins, in which no rope runs over a pin or along another rope.
#pragma once

#include <vector>

#include "geometry.h"
#include "palette.h"

namespace pinloop {

struct Rope {
    Segment segment;
    Ink ink = 0;
    int crossings = 1;
};

struct Bounds {
    Point low;
    Point high;

    Point Span() const { return high - low; }
};

class Figure final {
public:
    Figure() = default;
    // Ropes that are crossed zero times are left out.
    explicit Figure(const std::vector<Rope>& ropes);

    // Adds ropes from pin to pin along the segment. False if some of it was drawn already; that part is kept.
    bool Draw(Segment segment, Ink ink);
    // Adds a pin, dividing the ropes that run over its place.
    void Pin(Point p);
    // Adds a pin wherever two ropes intersect on a grid position.
    void PinIntersections();

    const std::vector<Rope>& Ropes() const { return ropes_; }
    const std::vector<Point>& Pins() const { return pins_; }
    int Size() const { return static_cast<int>(ropes_.size()); }
    bool HasPin(Point p) const { return pinned_[CellOf(p)]; }
    bool HasRope(Segment segment) const;
    bool IsConnected() const;
    Bounds Extent() const;
    // The pins with an odd number of crossings: a stroke has to start or end on each of them.
    PointSet OddPins() const;

private:
    std::vector<Rope> ropes_;
    std::vector<Point> pins_;
    PointSet pinned_;
};

PointSet EndsOf(Segment segment);

}  // namespace pinloop
