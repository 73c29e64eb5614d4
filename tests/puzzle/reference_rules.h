// The rules of the puzzle once more. They share no code with the game, so they can judge it.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "puzzle/level/level.h"

namespace pinloop {

// Counts how often each segment may still be crossed. Go uses up a crossing and Back returns it,
// so the counts always match the stroke as long as it is changed only through these two.
class ReferenceRules final {
public:
    explicit ReferenceRules(const Level& level) {
        for (size_t i = 0; i < level.x.size(); ++i) {
            const Cell here{level.x[i], level.y[i]};
            if (std::ranges::count(dots, here) == 0) dots.push_back(here);
            if (i == 0) continue;
            const Cell before{level.x[i - 1], level.y[i - 1]};
            Adjust(before, here, +1);
            // An attribute belongs to the step that leaves its point. Only the way back is barred.
            if (level.attr[i - 1] == 1) barred_.insert(KeyOf(here, before));
        }
    }

    bool Allows(Cell to) const {
        const Key key = KeyOf(stroke.back(), to);
        // The stroke must not be empty. The lookup for an unknown pair has to come first, because
        // at() throws for it.
        return left_.contains(key) && left_.at(key) > 0 && !barred_.contains(key);
    }
    Path Options() const {
        Path options = dots;
        if (!stroke.empty()) std::erase_if(options, [&](Cell dot) { return !Allows(dot); });
        return options;
    }
    bool cleared() const { return crossingsLeft_ == 0; }

    // Does not ask Allows. The caller has to, or the counts fall below zero.
    void Go(Cell to) {
        if (!stroke.empty()) Adjust(stroke.back(), to, -1);
        stroke.push_back(to);
    }
    void Back() {
        const Cell last = stroke.back();
        stroke.pop_back();
        if (!stroke.empty()) Adjust(stroke.back(), last, +1);
    }

    Path dots;
    Path stroke;

private:
    using Key = std::array<int, 4>;
    static Key KeyOf(Cell from, Cell to) { return {from.x, from.y, to.x, to.y}; }

    // Both directions share one allowance, while the total counts each crossing once. The answer
    // A, B, A gives 2 for AB, 2 for BA and a total of 2.
    void Adjust(Cell a, Cell b, int change) {
        left_[KeyOf(a, b)] += change;
        left_[KeyOf(b, a)] += change;
        crossingsLeft_ += change;
    }

    std::map<Key, int> left_;
    std::set<Key> barred_;
    int crossingsLeft_ = 0;
};

}  // namespace pinloop
