// A point of an integer grid.
#pragma once

#include <algorithm>
#include <string>

namespace pinloop {

class Point final {
public:
    static const Point Empty;

    constexpr Point() = default;
    constexpr Point(int x, int y) : x_(x), y_(y) {}
    // Clamps both coordinates.
    constexpr Point(int x, int y, int min, int max) : x_(Clamp(x, min, max)), y_(Clamp(y, min, max)) {}

    constexpr int X() const { return x_; }
    constexpr int Y() const { return y_; }
    void SetX(int x) { x_ = x; }
    void SetY(int y) { y_ = y; }
    void Set(Point other) { *this = other; }
    void Set(int x, int y) { *this = {x, y}; }
    void SetFromOffset(Point p1, Point p2) { *this = p1 - p2; }
    void SetFromOffset(Point p1, Point p2, int min, int max) {
        *this = {p1.x_ - p2.x_, p1.y_ - p2.y_, min, max};
    }

    constexpr Point operator+(Point other) const { return {x_ + other.x_, y_ + other.y_}; }
    constexpr Point operator-(Point other) const { return {x_ - other.x_, y_ - other.y_}; }
    bool operator==(const Point&) const = default;
    // Null fails an assertion.
    bool Equals(const Point* other) const;
    int GetHashCode() const { return x_ ^ y_; }
    // "[3,-1]".
    std::string ToString() const;

    float DistanceTo(Point other) const;
    // Diagonal neighbours are not adjacent.
    bool Adjacent(Point other) const { return DistanceTo(other) == 1; }
    // Where this point lies as seen from `other`, in eighths of a turn: 0 is (0, -1), 2 is (1, 0). -1 for the
    // same point.
    int DirectionTo(Point other) const;

private:
    static constexpr int Clamp(int value, int min, int max) {
        return value < min ? min : std::min(value, max);
    }

    int x_ = 0;
    int y_ = 0;
};

inline constexpr Point Point::Empty{};

}  // namespace pinloop
