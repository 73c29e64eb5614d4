/*
 * Compares, prints and measures grid points, and sorts the offset between two of them into eight
 * directions.
 */
#include "foundation/geometry/point.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "foundation/diagnostics/debugger.h"

namespace pinloop {
namespace {

constexpr std::array<Point, 8> kDirections{
    {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

}  // namespace

bool Point::Equals(const Point* other) const { return Debugger::Assert(other != nullptr) && *this == *other; }

std::string Point::ToString() const { return fmt::format("[{},{}]", x_, y_); }

float Point::DistanceTo(Point other) const {
    // Subtracts in 64 bits, since the difference of two distant `int` values can overflow.
    return static_cast<float>(std::hypot(int64_t{x_} - other.x_, int64_t{y_} - other.y_));
}

int Point::DirectionTo(Point other) const {
    Point offset;
    // Clamping leaves only the signs: (5, 2) seen from (3, 9) gives (2, -7), then (1, -1), which
    // is index 1.
    offset.SetFromOffset(*this, other, -1, 1);
    const auto found = std::ranges::find(kDirections, offset);
    return found == kDirections.end() ? -1 : static_cast<int>(found - kDirections.begin());
}

}  // namespace pinloop
