// The four corners of one of a sprite's quads.
#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace pinloop {

// In the order of a quad's vertices.
inline constexpr std::array<Vec2, 4> kQuadCorners{Pivot::kBottomLeft, Pivot::kBottomRight, Pivot::kTopLeft,
                                                  Pivot::kTopRight};

// The position or picture coordinate at those fractions along the quad's own axes, however it is turned.
template <class T>
T PointInQuad(const std::vector<T>& corners, size_t first, Vec2 fractions) {
    return glm::mix(glm::mix(corners.at(first), corners.at(first + 1), fractions.x),
                    glm::mix(corners.at(first + 2), corners.at(first + 3), fractions.x), fractions.y);
}

}  // namespace pinloop
