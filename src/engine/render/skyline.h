// Packs rectangles into a square, each as near to the top as the ones before it allow.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace pinloop {

class Skyline final {
public:
    explicit Skyline(int side) : side_(side), ledges_{{0, 0}} {}

    // The top left corner of the place, or nothing when there is no room.
    std::optional<Vec2i> Reserve(Vec2i size);

private:
    int side_;
    // From left to right: the x at which a stretch begins, and the y down to which it is filled.
    std::vector<Vec2i> ledges_;
};

}  // namespace pinloop
