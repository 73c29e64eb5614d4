/*
 * Grows a figure layer by layer, each a ring or a tile repeated by the symmetry of the style. Grow
 * asks WithBestLayer for the next one, which sends random layers through WithLayer, keeps those
 * that fit the size, stay connected and leave no odd pins, and takes the one that Beauty scores
 * highest. Figures are changed as copies, so a refused layer leaves no trace. A barred style gets
 * one more line at the end.
 */
#include "growth.h"

#include "beauty.h"
#include "best.h"
#include "legibility.h"

namespace pinloop {
namespace {

constexpr int kProposalsPerLayer = 900;
constexpr int kCandidatesPerLayer = 14;
constexpr int kWandersPerRing = 12;
constexpr int kSizeTolerance = 2;
constexpr int kRight = kColumns - 1;

bool HasTwoMirrors(const Style& style) {
    return std::ranges::any_of(style.symmetry, [](const Motion& motion) {
        return motion.xAxis == Point{1, 0} && motion.yAxis == Point{0, -1};
    });
}

// The part of a ring that the mirrors complete: it runs from one mirror line to the next.
Polyline RandomArc(const Style& style, Dice& dice) {
    const bool quarter = HasTwoMirrors(style);
    const int middle = style.top / 2;
    const Point far{style.woven ? kRight : kMiddleColumn, quarter && !style.woven ? middle : style.top};
    const Point foot{kMiddleColumn, dice.Between(0, middle)};
    const Point end = quarter ? Point{dice.Between(0, kMiddleColumn - 1), middle}
                              : Point{kMiddleColumn, dice.Between(foot.y + 1, style.top)};
    // Without the second mirror both ends lie in the middle column, so at least one bend is needed
    // to leave it.
    const int bends = dice.Between(0, 2) + (quarter ? 0 : 1);
    Polyline arc = Wander(foot, end, bends, far, dice);
    if (!style.slopes.Allow(arc)) return {};
    // Bridges the mirror line: with top 11 it joins row 5 to row 6. With top 10 both are row 5,
    // and RandomRing drops the repeated point.
    if (quarter) arc.push_back({end.x, style.top - middle});
    return arc;
}

// A side that meets a mirror line square on goes straight through it, and needs no pin there.
void JoinStraightSides(std::vector<Segment>& ring) {
    for (size_t i = 0; i < ring.size(); ++i) {
        const Segment side = ring[i];
        const auto next = std::ranges::find_if(ring, [side](Segment other) {
            return other.a == side.b && Cross(other.Step(), side.Step()) == 0;
        });
        if (next == ring.end()) continue;
        // Ends are sorted, so (2, 0)-(4, 0) and (4, 0)-(6, 0) meet b to a and become (2, 0)-(6,
        // 0). The erase shifts the list, so the search starts over; it ends because each join
        // removes a side.
        ring[i].b = next->b;
        ring.erase(next);
        return JoinStraightSides(ring);
    }
}

std::vector<Segment> RandomTiles(const Figure& figure, const Style& style, Dice& dice) {
    // Starting from a pin ties the tile to the figure.
    const Point anchor = figure.Size() > 0 ? dice.Pick(figure.Pins())
                                           : Point{dice.Between(0, kRight), dice.Between(0, style.top)};
    Polyline tile = dice.Pick(style.tiles);
    for (Point& corner : tile) corner = corner + anchor;
    return Repeat(tile, style.symmetry);
}

std::optional<Figure> WithBestLayer(const Figure& figure, Ink ink, const Style& style, int size, Dice& dice) {
    // A ringShare of 3 gives rings 3 times in 10; a style without tiles gets only rings, which
    // keeps RandomTiles from picking out of an empty list.
    const bool ring = dice.Between(1, 10) <= style.ringShare || style.tiles.empty();
    const int wanted = figure.Size() == 0 ? 2 : kCandidatesPerLayer;
    Best<Figure> best;
    for (int proposal = 0, found = 0; proposal < kProposalsPerLayer && found < wanted; ++proposal) {
        const std::vector<Segment> layer = ring ? RandomRing(style, dice) : RandomTiles(figure, style, dice);
        // A segment adds at least one rope or is refused, so layers that are bound to be too big
        // can go before they are drawn. Cutting at pins may add more ropes, hence the second test.
        if (layer.empty() || figure.Size() + std::ssize(layer) > size + kSizeTolerance) continue;
        const std::optional<Figure> grown = WithLayer(figure, layer, ink, style);
        if (!grown || grown->Size() > size + kSizeTolerance) continue;
        if (grown->OddPins().any() || !grown->IsConnected()) continue;
        best.Offer(*grown, Beauty(*grown, style.intersectionCost));
        ++found;
    }
    return best.Take();
}

// One more line, its own mirror image, whose ends become the only two pins a stroke can start from.
std::optional<Figure> WithBar(const Figure& figure, Ink ink, const Style& style) {
    const Bounds bounds = figure.Extent();
    const Point twiceCentre = bounds.low + bounds.high;
    const auto orbits = std::ssize(OrbitsOf(figure));
    Best<Figure> best;
    for (Point from : figure.Pins()) {
        for (Point to : figure.Pins()) {
            // Comparing with twice the centre avoids halves: for columns 1 to 6 the sum is 7, so 1
            // pairs with 6 and 3 with 4.
            const bool balanced = from.x + to.x == twiceCentre.x;
            if (from >= to || !balanced) continue;
            const std::optional<Figure> barred = WithLayer(figure, {{from, to}}, ink, style);
            if (!barred) continue;
            // A bar that breaks a mirror splits many orbits, far more than it adds ropes.
            const bool keepsSymmetry =
                std::ssize(OrbitsOf(*barred)) - orbits <= barred->Size() - figure.Size();
            if (keepsSymmetry) best.Offer(*barred, Beauty(*barred, style.intersectionCost));
        }
    }
    return best.Take();
}

}  // namespace

std::vector<Segment> RandomRing(const Style& style, Dice& dice) {
    for (int wander = 0; wander < kWandersPerRing; ++wander) {
        Polyline arc = RandomArc(style, dice);
        arc.erase(std::unique(arc.begin(), arc.end()), arc.end());
        std::vector<Segment> ring = Repeat(arc, style.symmetry);
        JoinStraightSides(ring);
        if (!ring.empty()) return ring;
    }
    return {};
}

std::optional<Figure> WithLayer(Figure figure, const std::vector<Segment>& layer, Ink ink,
                                const Style& style) {
    for (Segment segment : layer) {
        if (!figure.Draw(segment, ink)) return std::nullopt;
    }
    if (!style.woven) figure.PinIntersections();
    // Judged after pinning, since new pins change where ropes meet.
    if (!IsLegible(figure)) return std::nullopt;
    return figure;
}

std::optional<Figure> Grow(const Style& style, int size, Dice& dice) {
    Figure figure;
    Ink ink = 0;
    // With size 40 it grows until there are 38 ropes or more, and no layer may take it past 42. It
    // stops short when no layer is found.
    while (figure.Size() < size - kSizeTolerance) {
        const std::optional<Figure> grown = WithBestLayer(figure, ink, style, size, dice);
        if (!grown) break;
        figure = *grown;
        ++ink;
    }
    if (figure.Size() == 0) return std::nullopt;
    return style.barred ? WithBar(figure, ink, style).value_or(figure) : figure;
}

}  // namespace pinloop
