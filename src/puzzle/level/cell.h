// Positions on the board's grid.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace pinloop {

// Column and row, from the bottom left.
using Cell = Vec2i;
using Path = std::vector<Cell>;

// One crossing of a segment.
struct Move {
    Cell from, to;

    Move Reversed() const { return {to, from}; }
    // The same segment, in either direction.
    bool Joins(const Move& other) const { return *this == other || *this == other.Reversed(); }
    // The cell lies on the segment, and is neither of its ends.
    bool PassesOver(Cell cell) const {
        const Cell a = from - cell, b = to - cell;
        return a.x * b.y == a.y * b.x && a.x * b.x + a.y * b.y < 0;
    }
    bool operator==(const Move&) const = default;
};

// "3,7".
inline std::string CellName(Cell cell) { return std::to_string(cell.x) + ',' + std::to_string(cell.y); }
// "3,4|5,4|".
inline std::string MoveName(const Move& move) { return CellName(move.from) + '|' + CellName(move.to) + '|'; }

}  // namespace pinloop
