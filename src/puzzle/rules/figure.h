// The puzzle that a level poses: its dots, and how each segment between them may be crossed.
#pragma once

#include "puzzle/level/level.h"

namespace pinloop {

class Figure final {
public:
    struct Segment {
        Move ends;
        // 1, or 2 for a double segment.
        int crossings = 1;
    };

    Figure() = default;
    // The level has no fault and no repeated point.
    explicit Figure(const Level& level);

    // One stroke that covers the figure.
    const Path& answer() const { return answer_; }
    // Each dot and each segment once, in the order in which the answer first meets them.
    const std::vector<Cell>& dots() const { return dots_; }
    const std::vector<Segment>& segments() const { return segments_; }

    // How often the segment must be crossed; 0 when the figure has no such segment.
    int Crossings(const Move& segment) const;
    bool IsDualCondition(const Move& segment) const { return Crossings(segment) == 2; }
    // True in the direction of the arrow.
    bool IsOneWay(const Move& move) const;
    // The dots that a segment joins to this one.
    std::vector<Cell> GetArounds(Cell dot) const;
    // A dot stands strictly between the two, in the row or in the column of the start.
    bool CheckBesideHaveDot(const Move& move) const;
    bool nonCloseLevel() const { return !answer_.empty() && answer_.front() != answer_.back(); }

private:
    void AddCrossing(const Move& move);

    Path answer_;
    std::vector<Cell> dots_;
    std::vector<Segment> segments_;
    std::vector<Move> oneWays_;
};

}  // namespace pinloop
