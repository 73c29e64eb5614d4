/*
 * Samples a smooth curve through the given points and records the distance covered up to each
 * sample. At looks a distance up in that table and blends the two samples around it, so equal
 * steps of the fraction cover equal lengths of the sampled line. At least one point is required.
 */
#include "engine/tween/path.h"

namespace pinloop {
namespace {

// Between `b` and `c`.
Vec3 Spline(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

}  // namespace

CatmullRomPath::CatmullRomPath(const std::vector<Vec3>& points, int samplesPerStretch)
    : samples_{points.front()}, distances_{0} {
    const size_t last = points.size() - 1;
    const int steps = std::max(samplesPerStretch, 1);
    for (size_t i = 0; i < last; ++i) {
        for (int step = 1; step <= steps; ++step) {
            // The first and last stretches lack an outer neighbour and use their own end point
            // instead.
            const Vec3 sample =
                Spline(points[i > 0 ? i - 1 : 0], points[i], points[i + 1], points[std::min(i + 2, last)],
                       static_cast<float>(step) / static_cast<float>(steps));
            distances_.push_back(distances_.back() + glm::distance(sample, samples_.back()));
            samples_.push_back(sample);
        }
    }
    samples_.back() = points.back();
}

Vec3 CatmullRomPath::At(float fraction) const {
    const float distance = Clamp01(fraction) * distances_.back();
    // The first entry strictly beyond the distance, so the divisor below is never 0, even where
    // repeated points give equal distances.
    const auto next =
        static_cast<size_t>(std::ranges::upper_bound(distances_, distance) - distances_.begin());
    if (next == samples_.size()) return samples_.back();
    const float part = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
    return Lerp(samples_[next - 1], samples_[next], part);
}

}  // namespace pinloop
