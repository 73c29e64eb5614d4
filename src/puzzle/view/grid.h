// Where the cells lie on the board.
#pragma once

#include "puzzle/level/level.h"

namespace pinloop {

struct Grid {
    static constexpr float kCellSize = 1.2f;
    static constexpr float kDotDepth = -0.5f;

    // Relative to the board.
    Vec3 GetPos(Cell cell) const {
        const Vec2 fromCentre = Vec2(cell) - Vec2(size) * 0.5f + Vec2(x_interpolate, 1);
        return {fromCentre * kCellSize, kDotDepth};
    }

    Vec2i size{Level::kColumns, Level::kRows};
    // The columns by which everything is drawn to the right.
    float x_interpolate = 0;
};

}  // namespace pinloop
