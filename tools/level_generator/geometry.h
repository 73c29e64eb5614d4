// Whole-number geometry on the drawing area, so that every machine makes the same figures.
#pragma once

#include <algorithm>
#include <bitset>
#include <compare>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace pinloop {

inline constexpr int kColumns = 9;
inline constexpr int kRows = 12;
inline constexpr int kMiddleColumn = kColumns / 2;

// A grid position, or the step between two of them. Rows count upwards.
struct Point {
    int x = 0;
    int y = 0;

    friend auto operator<=>(const Point&, const Point&) = default;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, int factor) { return {a.x * factor, a.y * factor}; }
};

using Polyline = std::vector<Point>;
using PointSet = std::bitset<kColumns * kRows>;

inline int Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
inline int Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
inline int SquaredLength(Point step) { return Dot(step, step); }
inline bool OnBoard(Point p) { return p.x >= 0 && p.x < kColumns && p.y >= 0 && p.y < kRows; }
inline size_t CellOf(Point p) { return static_cast<size_t>(p.y * kColumns + p.x); }

// The shortest step on the grid that points the same way.
inline Point UnitStep(Point step) {
    const int divisor = std::gcd(step.x, step.y);
    return {step.x / divisor, step.y / divisor};
}

// The same for a step and all its mirror images.
inline Point SlopeOf(Point step) { return UnitStep({std::abs(step.x), std::abs(step.y)}); }

// Whether the angle between two steps is below the one whose tangent is given in thousandths.
inline bool AngleBelow(Point a, Point b, int tangent) {
    return std::abs(Cross(a, b)) * 1000 < tangent * Dot(a, b);
}

// A line between two different points; it has no direction.
struct Segment {
    Segment(Point one, Point other) : a(std::min(one, other)), b(std::max(one, other)) {}

    friend auto operator<=>(const Segment&, const Segment&) = default;

    Point Step() const { return b - a; }
    bool EndsAt(Point p) const { return p == a || p == b; }
    Point OtherEnd(Point end) const { return end == a ? b : a; }
    bool Contains(Point p) const { return Flanks(p) && Cross(Step(), p - a) == 0; }

    // Whether `p` lies beside the segment, between its ends, closer than so many hundredths of a cell.
    bool Passes(Point p, int distance) const {
        const int offset = Cross(Step(), p - a) * 100;
        return offset * offset < distance * distance * SquaredLength(Step()) && Flanks(p);
    }

    bool Intersects(const Segment& other) const { return Separates(other) && other.Separates(*this); }

    Point a;
    Point b;

private:
    bool Flanks(Point p) const { return Dot(Step(), p - a) > 0 && Dot(Step(), p - b) < 0; }
    bool Separates(const Segment& other) const {
        return Cross(Step(), other.a - a) * Cross(Step(), other.b - a) < 0;
    }
};

}  // namespace pinloop
