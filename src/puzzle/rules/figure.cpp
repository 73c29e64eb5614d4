/*
 * Derives the puzzle from the level's own answer path. The constructor walks that path once,
 * collecting dots, merging repeated crossings into one segment and noting one-way moves; the
 * queries then search these lists.
 */
#include "puzzle/rules/figure.h"

namespace pinloop {
namespace {

constexpr int kMaxCrossings = 2;

template <class T>
bool Holds(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

auto FindSegment(auto& segments, const Move& move) {
    return std::ranges::find_if(segments, [&](const auto& segment) { return segment.ends.Joins(move); });
}

bool IsBetween(int value, int a, int b) { return value > std::min(a, b) && value < std::max(a, b); }

}  // namespace

Figure::Figure(const Level& level) : answer_(level.path()) {
    for (const Cell& point : answer_) {
        if (!Holds(dots_, point)) dots_.push_back(point);
    }
    // Comparing i + 1 keeps an empty path out of the loop, where size() - 1 would wrap round to a
    // huge number.
    for (size_t i = 0; i + 1 < answer_.size(); ++i) {
        const Move move{answer_[i], answer_[i + 1]};
        AddCrossing(move);
        // Entry i of attr belongs to the move from point i to point i + 1, so attr needs an entry
        // for each move.
        if (level.attr[i] == ONE_WAY) oneWays_.push_back(move);
    }
}

void Figure::AddCrossing(const Move& move) {
    const auto known = FindSegment(segments_, move);
    if (known == segments_.end()) {
        segments_.push_back({move});
    } else {
        // Set, not added to: a third crossing still leaves 2, which lets the level check report
        // it.
        known->crossings = kMaxCrossings;
    }
}

int Figure::Crossings(const Move& segment) const {
    const auto found = FindSegment(segments_, segment);
    return found == segments_.end() ? 0 : found->crossings;
}

bool Figure::IsOneWay(const Move& move) const { return Holds(oneWays_, move); }

std::vector<Cell> Figure::GetArounds(Cell dot) const {
    std::vector<Cell> neighbours;
    for (const Segment& segment : segments_) {
        if (segment.ends.from == dot) neighbours.push_back(segment.ends.to);
        if (segment.ends.to == dot) neighbours.push_back(segment.ends.from);
    }
    return neighbours;
}

bool Figure::CheckBesideHaveDot(const Move& move) const {
    return std::ranges::any_of(dots_, [&](Cell dot) {
        // The ends themselves do not count: from x 1 to x 4, only dots at 2 and 3 match.
        return (dot.y == move.from.y && IsBetween(dot.x, move.from.x, move.to.x)) ||
               (dot.x == move.from.x && IsBetween(dot.y, move.from.y, move.to.y));
    });
}

}  // namespace pinloop
