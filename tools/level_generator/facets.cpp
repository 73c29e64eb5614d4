/*
 * Builds two kinds of ornament that end in the same two stages. CutGem places random rings and
 * CutLattice scatters the pins of a grid; then WithStruts adds struts that cross nothing, and
 * WithoutOddStruts offers those struts to MendParity. Struts are told from rings by their ink
 * alone, so no ring may use kStrutInk. The result may be missing, so callers have to check it.
 */
#include "facets.h"

#include <array>

#include "growth.h"
#include "legibility.h"
#include "parity.h"

namespace pinloop {
namespace {

constexpr int kRingProposals = 60;
constexpr int kRopesPerRingRope = 2;
constexpr Ink kStrutInk = 8;

// The pins of a lattice are `step` apart; in a staggered one, every other pin is missing.
struct Lattice {
    Point step;
    bool staggered = false;
};

// The staggered {1, 2} and {2, 1} are listed twice, which doubles their chance to 2 in 12.
constexpr std::array<Lattice, 12> kLattices{{{{2, 2}, false},
                                             {{2, 3}, false},
                                             {{2, 2}, true},
                                             {{1, 2}, true},
                                             {{2, 1}, true},
                                             {{2, 3}, true},
                                             {{1, 2}, true},
                                             {{2, 1}, true},
                                             {{3, 2}, true},
                                             {{1, 3}, true},
                                             {{4, 2}, true},
                                             {{3, 3}, true}}};

// Every line between two pins, the short ones first and equal ones in random order.
std::vector<Segment> PossibleStruts(const std::vector<Point>& pins, int longestSquared, Dice& dice) {
    std::vector<Segment> struts;
    for (Point from : pins) {
        for (Point to : pins) {
            if (from < to && SquaredLength(to - from) <= longestSquared) struts.emplace_back(from, to);
        }
    }
    dice.Shuffle(struts);
    std::ranges::stable_sort(struts, {}, [](Segment strut) { return SquaredLength(strut.Step()); });
    return struts;
}

Figure WithStruts(Figure figure, int longestSquared, const Style& style, Dice& dice) {
    // Short struts come first and so win their place from longer ones that would cross them. A
    // strut enters with all its images or not at all, which keeps the symmetry.
    for (Segment strut : PossibleStruts(figure.Pins(), longestSquared, dice)) {
        const auto blocks = [strut](const Rope& rope) {
            return rope.segment == strut || rope.segment.Intersects(strut);
        };
        if (std::ranges::any_of(figure.Ropes(), blocks)) continue;
        const auto braced = WithLayer(figure, Repeat({strut.a, strut.b}, style.symmetry), kStrutInk, style);
        if (braced && CountIntersections(*braced) == 0) figure = *braced;
    }
    return figure;
}

std::optional<Figure> WithoutOddStruts(const Figure& figure, Dice& dice) {
    std::vector<Orbit> struts = OrbitsOf(figure);
    std::erase_if(struts, [&](const Orbit& orbit) { return figure.Ropes()[orbit.front()].ink != kStrutInk; });
    dice.Shuffle(struts);
    return MendParity(figure, struts, kRemoved);
}

std::vector<Point> PinsOf(Lattice lattice, int top, Dice& dice) {
    const int shift = dice.Between(0, 1);
    // Splits the spare rows between bottom and top: for top 11 and a step of 3, 11 % 3 / 2 = 1
    // gives rows 1, 4, 7 and 10.
    const int lowest = top % lattice.step.y / 2;
    std::vector<Point> pins;
    for (int row = 0; lowest + row * lattice.step.y <= top; ++row) {
        // Covers only the middle column and those to its left; the motions of the style supply the
        // rest.
        for (int column = 0; column * lattice.step.x <= kMiddleColumn; ++column) {
            if (lattice.staggered && (row + column + shift) % 2 == 1) continue;
            pins.push_back({kMiddleColumn - column * lattice.step.x, lowest + row * lattice.step.y});
        }
    }
    return pins;
}

}  // namespace

std::optional<Figure> CutGem(const Style& style, int size, Dice& dice) {
    Figure figure;
    Ink ink = 0;
    for (int proposal = 0; proposal < kRingProposals; ++proposal) {
        const std::vector<Segment> ring = RandomRing(style, dice);
        const std::optional<Figure> ringed = WithLayer(figure, ring, ink, style);
        if (ring.empty() || !ringed || CountIntersections(*ringed) > 0) continue;
        // Each ring rope counts double to leave room for struts: with size 40 the limit is 50, so
        // rings may take up 25 ropes.
        if (ringed->Size() * kRopesPerRingRope > size + size / 4) continue;
        figure = *ringed;
        ink = std::min(ink + 1, kStrutInk - 1);
    }
    if (figure.Size() == 0) return std::nullopt;
    return WithoutOddStruts(WithStruts(figure, dice.Between(10, 36), style, dice), dice);
}

std::optional<Figure> CutLattice(const Style& style, int size, Dice& dice) {
    const Lattice lattice = dice.Pick(kLattices);
    std::vector<Point> pins = PinsOf(lattice, style.top, dice);
    dice.Shuffle(pins);
    Figure figure;
    for (Point pin : pins) {
        // Tested between whole sets of images, not within one, so the pins stay symmetric. With
        // size 40 it stops once there are 22 pins or more.
        if (std::ssize(figure.Pins()) * 2 > size + 2) break;
        for (const Motion& motion : style.symmetry) figure.Pin(motion(pin));
    }
    const int longestSquared = SquaredLength(lattice.step) * dice.Between(1, 2);
    return WithoutOddStruts(WithStruts(figure, longestSquared, style, dice), dice);
}

}  // namespace pinloop
