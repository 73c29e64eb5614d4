/*
 * Keeps the lower outline of the filled part as ledges, and places each rectangle at the start of
 * the ledge where its top lies highest.
 */
#include "engine/render/skyline.h"

namespace pinloop {

std::optional<Vec2i> Skyline::Reserve(Vec2i size) {
    std::optional<Vec2i> best;
    for (auto first = ledges_.begin(); first != ledges_.end() && first->x + size.x <= side_; ++first) {
        int top = 0;
        for (auto under = first; under != ledges_.end() && under->x < first->x + size.x; ++under) {
            top = std::max(top, under->y);
        }
        // The strict comparison leaves the leftmost of equally high places.
        if (top + size.y <= side_ && (!best || top < best->y)) best = {first->x, top};
    }
    if (!best) return std::nullopt;

    const int right = best->x + size.x;
    const auto from = std::ranges::lower_bound(ledges_, best->x, {}, &Vec2i::x);
    const auto to = std::ranges::upper_bound(ledges_, right, {}, &Vec2i::x);
    // Right of the rectangle the old depth goes on: with side 10 and the ledge {0,0}, reserving 4
    // by 3 leaves {0,3} and {4,0}.
    const Vec2i rest(right, std::prev(to)->y);
    ledges_.insert(ledges_.erase(from, to), {Vec2i(best->x, best->y + size.y), rest});
    return best;
}

}  // namespace pinloop
