// Solves a level from its figure alone, without following its answer and with none of the game's code.
#pragma once

#include <algorithm>
#include <utility>

#include "puzzle/level/level.h"

namespace pinloop {

// Gives every crossing a direction so that each dot is left as often as it is entered, and then walks them.
class ReferenceSolver final {
public:
    // A stroke that clears the level; empty when there is none.
    static Path Solve(const Level& level) {
        const ReferenceSolver figure(level);
        Path ends = figure.OddDots();
        if (ends.empty()) ends.assign(2, figure.arcs_.at(0).from);
        for (const Move& way : {Move{ends.at(0), ends.at(1)}, Move{ends.at(1), ends.at(0)}}) {
            ReferenceSolver attempt = figure;
            if (attempt.Balance(way)) return attempt.WalkFrom(way.from);
        }
        return {};
    }

private:
    struct Arc {
        Cell from, to;
        bool oneWay;
    };

    explicit ReferenceSolver(const Level& level) {
        for (size_t i = 1; i < level.x.size(); ++i) {
            Arc arc{{level.x[i - 1], level.y[i - 1]}, {level.x[i], level.y[i]}, level.attr[i - 1] == 1};
            // Neither the direction nor the order of the answer may show through.
            if (!arc.oneWay && Rank(arc.to) < Rank(arc.from)) std::swap(arc.from, arc.to);
            arcs_.push_back(arc);
        }
        std::ranges::sort(arcs_, {}, [](const Arc& arc) { return std::pair(Rank(arc.from), Rank(arc.to)); });
    }

    static std::pair<int, int> Rank(Cell dot) { return {dot.x, dot.y}; }

    // How much more often the dot is left than entered.
    ptrdiff_t Surplus(Cell dot) const {
        return std::ranges::count(arcs_, dot, &Arc::from) - std::ranges::count(arcs_, dot, &Arc::to);
    }

    Path OddDots() const {
        Path odd;
        for (const Arc& arc : arcs_) {
            for (const Cell& dot : {arc.from, arc.to}) {
                if (Surplus(dot) % 2 != 0 && std::ranges::count(odd, dot) == 0) odd.push_back(dot);
            }
        }
        return odd;
    }

    // For a stroke that runs the given way: an arc back from its end to its start makes it a loop.
    bool Balance(const Move& way) {
        arcs_.push_back({way.to, way.from, true});
        for (;;) {
            const auto over =
                std::ranges::find_if(arcs_, [&](const Arc& arc) { return Surplus(arc.from) > 0; });
            if (over == arcs_.end()) break;
            Path visited;
            if (!TurnArcsTowardsShortage(over->from, visited)) return false;
        }
        arcs_.pop_back();
        return true;
    }

    bool TurnArcsTowardsShortage(Cell dot, Path& visited) {
        if (Surplus(dot) < 0) return true;
        visited.push_back(dot);
        for (Arc& arc : arcs_) {
            if (arc.oneWay || arc.from != dot || std::ranges::count(visited, arc.to) > 0) continue;
            if (TurnArcsTowardsShortage(arc.to, visited)) {
                std::swap(arc.from, arc.to);
                return true;
            }
        }
        return false;
    }

    Path WalkFrom(Cell start) {
        Path open{start}, walk;
        while (!open.empty()) {
            const auto next = std::ranges::find(arcs_, open.back(), &Arc::from);
            if (next == arcs_.end()) {
                walk.insert(walk.begin(), open.back());
                open.pop_back();
            } else {
                open.push_back(next->to);
                arcs_.erase(next);
            }
        }
        return walk;
    }

    std::vector<Arc> arcs_;
};

}  // namespace pinloop
