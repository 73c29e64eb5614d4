/*
 * Makes a figure playable in steps that build on each other. Doubling comes first because it
 * settles which pins are odd, and the answer needs at most two. The answer then crosses every rope
 * as often as its crossings say. Arrows come last and go to ropes crossed once.
 */
#include "puzzle.h"

#include "best.h"
#include "legibility.h"
#include "parity.h"

namespace pinloop {
namespace {

constexpr int kDoublingAttempts = 40;
constexpr int kTwoStartsWorth = 5;
constexpr int kCountErrorCost = 2;
constexpr int kShortDoubleCost = 2;

// Between two neighbouring pins there is little room to show an arrow or a dash.
bool IsShort(const Rope& rope) { return SquaredLength(rope.segment.Step()) == 1; }

// Four doubles where three were wanted, one of them short, in a figure with odd pins score 5 - 2 -
// 2 = 1.
int WorthOfDoubles(const Figure& figure, int wanted) {
    int count = 0;
    int worth = figure.OddPins().any() ? kTwoStartsWorth : 0;
    for (const Rope& rope : figure.Ropes()) {
        if (rope.crossings != kDoubled) continue;
        ++count;
        if (IsShort(rope)) worth -= kShortDoubleCost;
    }
    return worth - kCountErrorCost * std::abs(count - wanted);
}

// The orbits that are still crossed once, in random order.
std::vector<Orbit> SingleOrbits(const Figure& figure, Dice& dice) {
    std::vector<Orbit> orbits = OrbitsOf(figure);
    // The first rope speaks for its orbit, which holds as long as crossings are changed by whole
    // orbits.
    std::erase_if(orbits, [&](const Orbit& orbit) { return figure.Ropes()[orbit.front()].crossings != 1; });
    dice.Shuffle(orbits);
    return orbits;
}

// Whole orbits of longer ropes at random, until there are at least `count` ropes.
Orbit PickRopes(const Figure& figure, int count, Dice& dice) {
    Orbit picked;
    for (const Orbit& orbit : SingleOrbits(figure, dice)) {
        // Tested between orbits, so a count of 3 with orbits of two gives 4 ropes. Too few long
        // ropes give less than the count, and 0 gives none.
        if (std::ssize(picked) >= count) break;
        if (!IsShort(figure.Ropes()[orbit.front()])) picked.insert(picked.end(), orbit.begin(), orbit.end());
    }
    return picked;
}

Figure WithDoubles(const Figure& figure, int doubles, Dice& dice) {
    Best<Figure> best;
    for (int attempt = 0; attempt < kDoublingAttempts; ++attempt) {
        std::vector<Rope> ropes = figure.Ropes();
        // Starts with a random number of doubles, at least one if any are wanted, because mending
        // may add more.
        SetCrossings(ropes, PickRopes(figure, dice.Between(std::min(doubles, 1), doubles), dice), kDoubled);
        const Figure started(ropes);
        // The orbits are listed again from the changed figure, so that mending cannot pick one
        // that is already doubled.
        const std::optional<Figure> mended = MendParity(started, SingleOrbits(started, dice), kDoubled);
        if (mended) best.Offer(*mended, WorthOfDoubles(*mended, doubles));
    }
    const std::optional<Figure> doubled = best.Take();
    if (!doubled) throw std::runtime_error("it has too many odd pins");
    return *doubled;
}

// Hierholzer's algorithm: walk until stuck, then back up and splice in what was missed.
Polyline FindAnswer(const Figure& figure, Dice& dice) {
    std::vector<Point> starts = figure.Pins();
    // A stroke over a figure with odd pins has to begin at one of them; otherwise any pin will do.
    if (const PointSet odd = figure.OddPins(); odd.any()) {
        std::erase_if(starts, [&](Point pin) { return !odd[CellOf(pin)]; });
    }
    // In this copy, crossings counts what is still to be walked, so a doubled rope is used twice.
    // Shuffling varies the route.
    std::vector<Rope> left = figure.Ropes();
    dice.Shuffle(left);
    Polyline answer;
    for (Polyline walk{dice.Pick(starts)}; !walk.empty();) {
        const Point at = walk.back();
        const auto next = std::ranges::find_if(
            left, [at](const Rope& rope) { return rope.crossings > 0 && rope.segment.EndsAt(at); });
        if (next == left.end()) {
            // Pins are noted on the way back, so the answer comes out reversed, which does no harm
            // while no rope has a direction. It holds one position more than there are crossings.
            answer.push_back(at);
            walk.pop_back();
        } else {
            --next->crossings;
            walk.push_back(next->segment.OtherEnd(at));
        }
    }
    return answer;
}

}  // namespace

Puzzle MakePuzzle(const Figure& figure, int doubles, int arrows, Dice& dice) {
    if (const std::optional<std::string> fault = FindFault(figure)) throw std::runtime_error(*fault);
    Puzzle puzzle;
    puzzle.figure = WithDoubles(figure, doubles, dice);
    puzzle.answer = FindAnswer(puzzle.figure, dice);
    for (size_t rope : PickRopes(puzzle.figure, arrows, dice))
        puzzle.oneWays.insert(puzzle.figure.Ropes()[rope].segment);
    return puzzle;
}

}  // namespace pinloop
