/*
 * Scores a figure by adding up how much it fills and what its pins are worth, then taking off a
 * price for each kind of clutter. All parts share one scale of whole numbers, so changing one
 * constant shifts its weight against the others. The caller sets the price of intersections.
 */
#include "beauty.h"

#include <array>

#include "legibility.h"

namespace pinloop {
namespace {

constexpr int kTangentOf25Degrees = 466;
constexpr int kTangentOf40Degrees = 839;
constexpr int kCloseDistance = 80;
// Just over one cell, because Passes asks for strictly less. A rope from (0, 0) to (2, 0) covers
// (1, 1) since 200 * 200 = 40000 is below 101 * 101 * 4 = 40804; with 100 it would not.
constexpr int kCoveredDistance = 101;

constexpr int kSliverCost = 14;
constexpr int kSharpAngleCost = 2;
constexpr int kNearMissCost = 4;
constexpr int kAdjacentPinsCost = 9;
constexpr int kDiagonalPinsCost = 2;
// Without it nearly every figure would end up in a rectangular frame.
constexpr int kCornerPinCost = 9;
constexpr int kSlopeCost = 6;
// By the number of ropes at a pin: a loose end is ugly, a corner dull, a junction a choice, a hub crowded.
constexpr std::array kPinWorth{0, -20, -1, 4, 5, 5, 6, 2, 2, -10};

int CoveredCells(const Figure& figure) {
    PointSet covered;
    for (const Rope& rope : figure.Ropes()) {
        const Segment& segment = rope.segment;
        covered |= EndsOf(segment);
        for (int x = segment.a.x - 1; x <= segment.b.x + 1; ++x) {
            // The ends of a segment are sorted by column first, so its rows may run downwards.
            for (int y = std::min(segment.a.y, segment.b.y) - 1; y <= std::max(segment.a.y, segment.b.y) + 1;
                 ++y) {
                if (OnBoard({x, y}) && segment.Passes({x, y}, kCoveredDistance)) covered.set(CellOf({x, y}));
            }
        }
    }
    return static_cast<int>(covered.count());
}

// Rows 10 and 11 both count as the top.
bool IsCorner(Point p) { return (p.x == 0 || p.x == kColumns - 1) && (p.y == 0 || p.y >= kRows - 2); }

int WorthOfPins(const Figure& figure) {
    std::array<size_t, PointSet().size()> ropesAt{};
    for (const Rope& rope : figure.Ropes()) {
        ++ropesAt[CellOf(rope.segment.a)];
        ++ropesAt[CellOf(rope.segment.b)];
    }
    int worth = 0;
    for (Point pin : figure.Pins()) {
        worth += kPinWorth[std::min(ropesAt[CellOf(pin)], kPinWorth.size() - 1)];
        const auto pinAt = [&](Point step) { return OnBoard(pin + step) && figure.HasPin(pin + step); };
        // Looking only to the right and upwards counts each pair once. OnBoard comes first because
        // (9, 0) would share its cell number with (0, 1).
        worth -= kAdjacentPinsCost * (pinAt({1, 0}) + pinAt({0, 1}));
        worth -= kDiagonalPinsCost * (pinAt({1, 1}) + pinAt({-1, 1}));
        if (IsCorner(pin)) worth -= kCornerPinCost;
    }
    return worth;
}

int CountSlopes(const Figure& figure) {
    PointSet slopes;
    // Steps (2, -4) and (1, 2) both reduce to (1, 2) and count as one slope.
    for (const Rope& rope : figure.Ropes()) slopes.set(CellOf(SlopeOf(rope.segment.Step())));
    return static_cast<int>(slopes.count());
}

}  // namespace

int Beauty(const Figure& figure, int intersectionCost) {
    const Point span = figure.Extent().Span();
    const int fullness = span.x * span.y + CoveredCells(figure);
    const int clutter = kSliverCost * CountNarrowAngles(figure, kTangentOf25Degrees) +
                        kSharpAngleCost * CountNarrowAngles(figure, kTangentOf40Degrees) +
                        kNearMissCost * CountNearMisses(figure, kCloseDistance) +
                        kSlopeCost * CountSlopes(figure) + intersectionCost * CountIntersections(figure);
    return fullness + WorthOfPins(figure) - clutter;
}

}  // namespace pinloop
