// A level under the designer's hands, and every change that can be made to it. Nothing here draws.
#pragma once

#include "puzzle/level/level.h"

namespace pinloop {

// An arrow and a colour belong to their segment: they move with it, pass to both its halves and go with it.
class LevelDraft final {
public:
    LevelDraft() = default;
    // The level has no fault.
    explicit LevelDraft(Level level);

    bool empty() const { return points_.empty(); }
    Path path() const;
    // Every crossing, in the order of the path.
    std::vector<Move> moves() const;
    Level ToLevel() const;
    std::string GetLevelStr() const { return ToLevel().ToJson(); }

    // Draws on to the cell, by way of the dots that lie in between, and pins the segments that pass over it.
    void TryVisitSeqAdd(Cell cell);
    // Keeps that many points of the path.
    void Shorten(size_t length);
    // Pins every segment that passes over the cell.
    void AddDot(Cell cell);
    // Joins the dots before and after each visit by a plain segment.
    void DeleteDot(Cell cell);
    void MoveDots(Cell from, Cell to);

    // These three take the segment in either direction, and give false when the path does not cross it.
    // The arrow points the way in which the path first crosses it.
    bool TryOneWay(const Move& segment);
    bool TryRemoveOneWay(const Move& segment);
    bool TrySetColor(const Move& segment, std::string colorName);
    void ResetColor() { sections_.clear(); }

    bool TwoAreNeighboor(Cell a, Cell b) const { return FirstCrossing({a, b}).has_value(); }

    bool operator==(const LevelDraft&) const = default;

private:
    struct Point {
        Cell cell;
        // The segment to the next point.
        bool oneWay = false;

        bool operator==(const Point&) const = default;
    };
    struct Section {
        Move segment;
        std::string colorName;

        bool operator==(const Section&) const = default;
    };

    Move MoveAt(size_t index) const { return {points_[index].cell, points_[index + 1].cell}; }
    std::optional<size_t> FirstCrossing(const Move& segment) const;
    void Tidy();

    std::vector<Point> points_;
    // At most one for a segment.
    std::vector<Section> sections_;
    Vec2i gridSize_{Level::kColumns, Level::kRows};
};

}  // namespace pinloop
