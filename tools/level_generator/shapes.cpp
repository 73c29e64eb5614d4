/*
 * Picks a small random set of slopes and searches the grid for motifs that keep to it. Slopes
 * draws its set once, and AllTiles then tries chains of allowed steps, keeping those that close
 * into a regular triangle or quadrangle. Sides are vectors, so a polygon closes when its sides add
 * up to zero. Wander takes no account of slopes.
 */
#include "shapes.h"

#include <array>

namespace pinloop {
namespace {

constexpr int kLongestSide = 6;
constexpr int kLeastDoubleArea = 4;
// Repeated entries weight the draw: {1, 2} holds three of the nine places.
constexpr std::array<Point, 9> kAccentSlopes{
    {{1, 1}, {1, 2}, {1, 2}, {1, 2}, {2, 1}, {2, 1}, {2, 3}, {1, 3}, {3, 2}}};

std::vector<Point> AllSides(const Slopes& slopes) {
    std::vector<Point> sides;
    for (int x = -kLongestSide; x <= kLongestSide; ++x) {
        for (int y = -kLongestSide; y <= kLongestSide; ++y) {
            if (SquaredLength({x, y}) > 1 && slopes.Allow(Point{x, y})) sides.push_back({x, y});
        }
    }
    return sides;
}

bool SameLength(Point a, Point b) { return SquaredLength(a) == SquaredLength(b); }

bool IsFineTriangle(Point a, Point b, Point c) {
    const bool isosceles = SameLength(a, b) || SameLength(b, c) || SameLength(c, a);
    const bool rightAngled = Dot(a, b) == 0 || Dot(b, c) == 0 || Dot(c, a) == 0;
    // Cross gives twice the area, so the smallest triangle covers 2 grid squares.
    return Cross(a, b) >= kLeastDoubleArea && (isosceles || rightAngled);
}

bool IsFineQuadrangle(Point a, Point b, Point c, Point d) {
    // Together with the caller's check of a and b, this makes all four corners turn the same way,
    // so the quadrangle is convex.
    if (Cross(b, c) <= 0 || Cross(c, d) <= 0 || Cross(d, a) <= 0) return false;
    const bool kite = (SameLength(a, b) && SameLength(c, d)) || (SameLength(b, c) && SameLength(d, a));
    const bool evenSided = (Cross(a, c) == 0 && SameLength(b, d)) || (Cross(b, d) == 0 && SameLength(a, c));
    return kite || evenSided;
}

}  // namespace

Slopes::Slopes(Dice& dice, bool turnable) {
    slopes_.push_back(dice.Pick(kAccentSlopes));
    slopes_.push_back(dice.OneIn(3) ? dice.Pick(kAccentSlopes) : Point{1, 1});
    if (!dice.OneIn(5)) slopes_.push_back({1, 0});
    if (!dice.OneIn(4)) slopes_.push_back({0, 1});
    if (!turnable) return;
    // Loops over a copy, since push_back may move the elements. Swapping x and y is enough for a
    // quarter turn, as Allow ignores signs.
    for (Point slope : std::vector(slopes_)) slopes_.push_back({slope.y, slope.x});
}

bool Slopes::Allow(Point step) const {
    return step != Point{} && std::ranges::any_of(slopes_, [step](Point slope) {
               // Multiplying crosswise avoids a division by zero on upright steps. Slope {1, 2}
               // admits (-3, 6), as 1 * 6 == 2 * 3.
               return slope.x * std::abs(step.y) == slope.y * std::abs(step.x);
           });
}

bool Slopes::Allow(const Polyline& line) const {
    return std::ranges::adjacent_find(line, [this](Point a, Point b) { return !Allow(b - a); }) == line.end();
}

std::vector<Polyline> AllTiles(const Slopes& slopes) {
    const std::vector<Point> sides = AllSides(slopes);
    const Point origin;
    std::vector<Polyline> tiles;
    for (Point a : sides) {
        for (Point b : sides) {
            if (Cross(a, b) <= 0) continue;
            if (slopes.Allow(a + b) && IsFineTriangle(a, b, origin - a - b)) {
                tiles.push_back({origin, a, a + b, origin});
            }
            for (Point c : sides) {
                // The closing side follows from the other three, so it must keep to the slopes but
                // is not held to kLongestSide.
                if (IsFineQuadrangle(a, b, c, origin - a - b - c) && slopes.Allow(a + b + c)) {
                    tiles.push_back({origin, a, a + b, a + b + c, origin});
                }
            }
        }
    }
    return tiles;
}

Polyline Wander(Point from, Point to, int bends, Point far, Dice& dice) {
    Polyline line{from};
    for (int bend = 0; bend < bends; ++bend) line.push_back({dice.Between(0, far.x), dice.Between(0, far.y)});
    line.push_back(to);
    return line;
}

}  // namespace pinloop
