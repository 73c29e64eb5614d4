/*
 * Judges moves and completion by comparing the drawn path with what the figure asks for. The
 * counts are taken afresh from the path on each query, so Undo and SetPath have nothing else to
 * update.
 */
#include "puzzle/rules/stroke.h"

namespace pinloop {

int Stroke::TimesMade(const Move& made) const {
    int times = 0;
    for (size_t i = 0; i < moveCount(); ++i) {
        if (move(i) == made) ++times;
    }
    return times;
}

bool Stroke::CanConnect(const Move& next) const {
    const bool againstTheArrow = figure_.IsOneWay(next.Reversed());
    // Crossings gives 0 for dots that no segment joins, so such a move fails here too.
    return CanDrawFrom(next.from) && !againstTheArrow && TimesCrossed(next) < figure_.Crossings(next);
}

bool Stroke::IsAtDeadEnd() const {
    if (empty()) return false;
    const Cell last = path_.back();
    return std::ranges::none_of(figure_.GetArounds(last), [&](Cell next) {
        return CanConnect({last, next});
    });
}

bool Stroke::IsAllLineConnected() const {
    return std::ranges::all_of(figure_.segments(), [&](const Figure::Segment& segment) {
        return TimesCrossed(segment.ends) >= segment.crossings;
    });
}

bool Stroke::IsComback(Cell to) const {
    if (moveCount() == 0) return false;
    // With no move made, the index would wrap round, hence the test above.
    const Move last = move(moveCount() - 1);
    return last.from == to && !figure_.IsDualCondition(last);
}

bool Stroke::CheckBothConnect(const Move& segment, bool dualcheck) const {
    return segment.from == segment.to || (dualcheck ? TimesMade(segment) : TimesCrossed(segment)) > 0;
}

bool Stroke::ConnectedNear(Cell dot) const {
    int withoutRope = 0;
    for (const Cell& next : figure_.GetArounds(dot)) {
        // Only moves leaving the dot are subtracted. One plain and one double segment ask for 1 +
        // 2 = 3, so two moves out leave 1.
        withoutRope += figure_.Crossings({dot, next}) - TimesMade({dot, next});
    }
    return withoutRope == 1;
}

void Stroke::Undo() { path_.resize(moveCount() > 1 ? path_.size() - 1 : 0); }

}  // namespace pinloop
