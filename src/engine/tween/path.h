// A smooth curve through a row of points, walked at an even speed.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace pinloop {

class CatmullRomPath final {
public:
    // Needs at least one point.
    CatmullRomPath(const std::vector<Vec3>& points, int samplesPerStretch);

    // The point at that fraction of the curve's length.
    Vec3 At(float fraction) const;

private:
    std::vector<Vec3> samples_;
    std::vector<float> distances_;
};

}  // namespace pinloop
