/*
 * Brings the odd pins down to two or fewer by changing the crossings of whole orbits. MendParity
 * raises the number of ropes it may change step by step, so the first solution uses the fewest.
 * ParitySearch marks the orbits it takes, and Apply carries the marks over to the ropes.
 */
#include "parity.h"

namespace pinloop {
namespace {

constexpr size_t kMostRopesChanged = 14;

// A depth-first search: the first odd pin either ends the stroke or is evened by one of its orbits.
class ParitySearch final {
public:
    ParitySearch(const Figure& figure, const std::vector<Orbit>& choices) {
        for (const Orbit& orbit : choices) {
            PointSet flips;
            // A pin where two ropes of the orbit meet is flipped twice and drops out. Removing or
            // doubling a rope crossed once flips its ends alike, so one search serves both.
            for (size_t rope : orbit) flips ^= EndsOf(figure.Ropes()[rope].segment);
            options_.push_back({orbit, flips});
        }
    }

    // Success leaves the taken marks for Apply; failure clears them, so the next, larger allowance
    // starts afresh.
    bool Solve(PointSet odd, PointSet ends, size_t ropesLeft) {
        if (odd.count() <= kStrokeEnds) return true;
        // A rope evens at most two pins: with three left, nine odd pins are hopeless.
        if (odd.count() > kStrokeEnds + 2 * ropesLeft) return false;
        // Finds a pin that is odd without being a chosen end, or a chosen end that has become
        // even.
        const size_t pin = FirstOf(odd ^ ends);
        for (Option& option : options_) {
            if (option.taken || !option.flips[pin] || option.orbit.size() > ropesLeft) continue;
            option.taken = true;
            if (Solve(odd ^ option.flips, ends, ropesLeft - option.orbit.size())) return true;
            option.taken = false;
        }
        return odd[pin] && ends.count() < kStrokeEnds && Solve(odd, ends.set(pin), ropesLeft);
    }

    void Apply(std::vector<Rope>& ropes, int crossings) const {
        for (const Option& option : options_) {
            if (option.taken) SetCrossings(ropes, option.orbit, crossings);
        }
    }

private:
    struct Option {
        Orbit orbit;
        PointSet flips;
        bool taken = false;
    };

    static size_t FirstOf(const PointSet& points) {
        size_t cell = 0;
        while (!points[cell]) ++cell;
        return cell;
    }

    std::vector<Option> options_;
};

}  // namespace

void SetCrossings(std::vector<Rope>& ropes, const Orbit& orbit, int crossings) {
    for (size_t rope : orbit) ropes[rope].crossings = crossings;
}

std::optional<Figure> MendParity(const Figure& figure, const std::vector<Orbit>& choices, int crossings) {
    ParitySearch search(figure, choices);
    for (size_t allowed = 0; allowed <= kMostRopesChanged; ++allowed) {
        if (!search.Solve(figure.OddPins(), {}, allowed)) continue;
        std::vector<Rope> ropes = figure.Ropes();
        search.Apply(ropes, crossings);
        return Figure(ropes);
    }
    return std::nullopt;
}

}  // namespace pinloop
