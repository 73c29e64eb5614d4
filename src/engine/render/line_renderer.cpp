/*
 * Builds ribbons of textured quads along a row of points, for fixed lines and for trails that
 * follow an object. Both renderers pass their points to BuildRibbon, which rebuilds the mesh only
 * when the points or the look have changed, and then hand the mesh to the painter. Lengths and
 * directions are measured in x and y alone.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/runtime/time.h"

namespace pinloop {
namespace {

// Limits the quads of a long ribbon with a tiny repeat: a length of 100 repeated at 0.01 is tiled
// at about 0.049 instead.
constexpr float kMaxRepeats = 2048;

Vec2 Direction(Vec3 from, Vec3 to) {
    const Vec2 way(to - from);
    // Points that coincide give zero, since normalising a zero vector would give NaN.
    return way == Vec2(0) ? way : glm::normalize(way);
}

// The unit vector across the ribbon at a point, half way between the stretches on both sides of it.
Vec3 Across(std::span<const Vec3> points, size_t i) {
    // At either end the index is clamped, so that side's direction is zero and the other one
    // decides alone.
    const Vec2 before = Direction(points[i > 0 ? i - 1 : i], points[i]);
    const Vec2 after = Direction(points[i], points[std::min(i + 1, points.size() - 1)]);
    // Where the ribbon turns straight back, the two directions cancel out and have no usable
    // middle, so the way onwards is taken.
    const Vec2 along = glm::length(before + after) > 1e-3f ? glm::normalize(before + after) : after;
    return {-along.y, along.x, 0};
}

float Length(Vec3 from, Vec3 to) { return glm::length(Vec2(to - from)); }

Bounds Around(std::span<const Vec3> points, float width) {
    if (points.empty()) return {};
    Bounds box{points.front(), points.front()};
    for (const Vec3& point : points) box.Encapsulate(point);
    const Vec3 margin(width / 2, width / 2, 0);
    return {box.min - margin, box.max + margin};
}

}  // namespace

void Ribbon::BuildRibbon(std::span<const Vec3> points, float repeatLength) const {
    const Look look{repeatLength, startWidth, endWidth, startColor, endColor};
    // Anything new that shapes the mesh must go into the look, or a change to it would leave the
    // old mesh in place.
    if (builtLook_ == look && std::ranges::equal(builtPoints_, points)) return;
    Rebuild(points, repeatLength);
    builtLook_ = look;
    builtPoints_.assign(points.begin(), points.end());
}

void Ribbon::Rebuild(std::span<const Vec3> points, float repeatLength) const {
    mesh_.Clear();
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += Length(points[i - 1], points[i]);
    // Fewer than two points, or points all in one place, leave the mesh empty. Written this way
    // round, the test also catches NaN.
    if (!(total > 0) || !std::isfinite(total)) return;
    // Without a repeat length, the picture is stretched once over the whole ribbon.
    const float repeat = repeatLength > 0 ? std::max(repeatLength, total / kMaxRepeats) : total;

    float start = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const float length = Length(points[i - 1], points[i]);
        const Vec3 acrossStart = Across(points, i - 1), acrossEnd = Across(points, i);
        // Sets one end of the newest quad, `distance` along the ribbon.
        const auto setEnd = [&](size_t end, float distance) {
            const float part = (distance - start) / length;
            const Vec3 center = Lerp(points[i - 1], points[i], part);
            // The width follows the distance covered and not the point's index, so uneven spacing
            // does not distort the taper.
            const Vec3 half =
                Lerp(acrossStart, acrossEnd, part) * (Lerp(startWidth, endWidth, distance / total) / 2);
            // Ends 0 and 1 set vertices 0 and 2, or 1 and 3, of the last four.
            const size_t first = mesh_.vertices.size() - 4 + end;
            mesh_.vertices[first] = center - half;
            mesh_.vertices[first + 2] = center + half;
            mesh_.colors[first] = mesh_.colors[first + 2] = Lerp(startColor, endColor, distance / total);
        };
        // Tiles are counted from the ribbon's start, so the pattern runs on across points. With a
        // repeat of 2, a stretch from 3 to 7 gets quads for 3 to 4, 4 to 6 and 6 to 7.
        for (int tile = static_cast<int>(start / repeat); static_cast<float>(tile) * repeat < start + length;
             ++tile) {
            const float tileStart = static_cast<float>(tile) * repeat;
            const float from = std::max(start, tileStart), to = std::min(start + length, tileStart + repeat);
            // This also passes over stretches of zero length, by which `setEnd` would divide.
            if (to <= from) continue;
            mesh_.AddQuad({}, {{(from - tileStart) / repeat, 0}, {(to - tileStart) / repeat, 1}});
            mesh_.colors.resize(mesh_.vertices.size());
            setEnd(0, from);
            setEnd(1, to);
        }
        start += length;
    }
}

Bounds LineRenderer::localBounds() const {
    const Bounds box = Around(points, std::max(startWidth, endWidth));
    // World points are taken back through the object's transform, because the result has to be
    // local.
    return useWorldSpace ? transform().localToWorld().Inverse()(box) : box;
}

float LineRenderer::sortingDepth() const {
    if (points.empty()) return 0;
    return useWorldSpace ? points.front().z : transform().TransformPoint(points.front()).z;
}

void LineRenderer::Draw(Painter& painter) const {
    // The picture's height spans the ribbon's wider end. A 64 by 32 picture on a width of 1
    // repeats every 2 units, or every 1 with a texture scale of 2.
    const float unitsPerPixel = picture ? std::max(startWidth, endWidth) / picture->pixelSize().y : 1;
    const bool repeats = picture && textureScale.x > 0;
    BuildRibbon(points, repeats ? picture->pixelSize().x * unitsPerPixel / textureScale.x : 0);
    if (useWorldSpace) painter.UseWorldSpace();
    painter.DrawMesh(mesh_, picture, color, unitsPerPixel);
}

void TrailRenderer::Clear() {
    points_.clear();
    times_.clear();
}

// The newest point is at the front, and both lists change together so that their indices match.
// Expired points leave from the back, but one stays, and a lone point draws nothing.
void TrailRenderer::Update() {
    const Vec3 position = transform().position();
    if (points_.empty() || Length(points_.front(), position) >= minPointDistance) {
        points_.insert(points_.begin(), position);
        times_.insert(times_.begin(), Time::GameTime());
    }
    while (times_.size() > 1 && times_.back() < Time::GameTime() - seconds) {
        points_.pop_back();
        times_.pop_back();
    }
}

Bounds TrailRenderer::localBounds() const {
    if (points_.empty()) return {};
    return transform().localToWorld().Inverse()(Around(points_, std::max(startWidth, endWidth)));
}

void TrailRenderer::Draw(Painter& painter) const {
    BuildRibbon(points_, 0);
    painter.UseWorldSpace();
    painter.DrawMesh(mesh_, picture, color);
}

}  // namespace pinloop
