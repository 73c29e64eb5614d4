// The rules of the puzzle once more, and a solver. They share no code with the game, so they can judge it.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "puzzle/level/level.h"

namespace pinloop {

class ReferenceRules final {
public:
    explicit ReferenceRules(const Level& level) {
        for (size_t i = 0; i < level.x.size(); ++i) {
            const Cell here{level.x[i], level.y[i]};
            if (std::ranges::count(dots, here) == 0) dots.push_back(here);
            if (i == 0) continue;
            const Cell before{level.x[i - 1], level.y[i - 1]};
            Adjust(before, here, +1);
            if (level.attr[i - 1] == 1) barred_.insert(KeyOf(here, before));
        }
    }

    bool Allows(Cell to) const {
        const Key key = KeyOf(stroke.back(), to);
        return left_.contains(key) && left_.at(key) > 0 && !barred_.contains(key);
    }
    Path Options() const {
        Path options = dots;
        if (!stroke.empty()) std::erase_if(options, [&](Cell dot) { return !Allows(dot); });
        return options;
    }
    bool cleared() const { return crossingsLeft_ == 0; }

    void Go(Cell to) {
        if (!stroke.empty()) Adjust(stroke.back(), to, -1);
        stroke.push_back(to);
    }
    void Back() {
        const Cell last = stroke.back();
        stroke.pop_back();
        if (!stroke.empty()) Adjust(stroke.back(), last, +1);
    }

    // Extends the stroke to a clear. False, with the stroke as it was, when there is no way.
    bool Solve() {
        if (cleared()) return true;
        for (const Cell& next : Options()) {
            Go(next);
            if (CanBeFinished() && Solve()) return true;
            Back();
        }
        return false;
    }

    Path dots;
    Path stroke;

private:
    using Key = std::array<int, 4>;
    static Key KeyOf(Cell from, Cell to) { return {from.x, from.y, to.x, to.y}; }

    void Adjust(Cell a, Cell b, int change) {
        left_[KeyOf(a, b)] += change;
        left_[KeyOf(b, a)] += change;
        crossingsLeft_ += change;
    }

    // Cuts the search short: all that is left must be within reach, and at most one other dot can be its end.
    bool CanBeFinished() const {
        Path reached{stroke.back()};
        int reachedEnds = 0, oddDots = 0;
        for (size_t i = 0; i < reached.size(); ++i) {
            int degree = 0;
            for (const Cell& to : dots) {
                const auto left = left_.find(KeyOf(reached[i], to));
                if (left == left_.end() || left->second == 0) continue;
                degree += left->second;
                if (!barred_.contains(left->first) && std::ranges::count(reached, to) == 0)
                    reached.push_back(to);
            }
            reachedEnds += degree;
            if (i > 0) oddDots += degree % 2;
        }
        return reachedEnds == 2 * crossingsLeft_ && oddDots <= 1;
    }

    std::map<Key, int> left_;
    std::set<Key> barred_;
    int crossingsLeft_ = 0;
};

// A stroke that clears the level, found without following its answer. Empty when there is none.
inline Path Solve(const Level& level) {
    ReferenceRules rules(level);
    rules.Solve();
    return rules.stroke;
}

}  // namespace pinloop
