// The part of `ZTTool` that builds bands along paths, round rectangles and round shapes of blocks.
#include <fmt/format.h>

#include "foundation/diagnostics/debugger.h"
#include "foundation/tools/zt_tool.h"

namespace pinloop {
namespace {

constexpr float kShortestDirection = 1e-5f;
// Cosines closer to zero than this count as a right angle: about 84 to 96 degrees.
constexpr float kRightAngleCosine = 0.1f;
// How far the middle point of a rounded corner is drawn in, in radii along each edge.
constexpr float kCornerInset = 0.3f;

using Contour = std::vector<Point>;

// Normalizing a zero vector would divide by zero, so repeated points give no direction.
Vec3 Direction(Vec3 v) { return glm::length(v) < kShortestDirection ? Vec3(0) : glm::normalize(v); }

// The segment turned a quarter counter-clockwise and cut to unit length: from (0, 0) to (2, 0)
// gives (0, 1).
Vec3 LeftOf(Vec3 from, Vec3 to) { return Direction({from.y - to.y, to.x - from.x, 0}); }

float ShareOnTheLeft(LineOffset offset) {
    return offset == LineOffset::Centered ? 0.5f : offset == LineOffset::Outer ? 1.0f : 0.0f;
}

// The way across the band at a point. The last point is square to its segment, also on a closed path.
Vec3 Across(std::span<const Vec3> path, size_t point, bool closed) {
    const size_t last = path.size() - 1;
    const Vec3 lastSide = LeftOf(path[last - 1], path[last]);
    if (point == last) return lastSide;
    // On a closed path the last segment leads into the first point. On an open one nothing does,
    // and the zero leaves the first side alone in the sum.
    const Vec3 before = point > 0 ? LeftOf(path[point - 1], path[point]) : closed ? lastSide : Vec3(0);
    // The sum points halfway between both sides and is brought back to unit length, so a bend does
    // not lengthen it.
    return Direction(before + LeftOf(path[point], path[point + 1]));
}

// The distance of each point along the path, stretched so that the last is a whole number.
std::vector<float> WholeDistances(std::span<const Vec3> path) {
    std::vector<float> distances{0};
    for (size_t i = 1; i < path.size(); ++i) {
        distances.push_back(distances.back() + glm::distance(path[i - 1], path[i]));
    }
    const float length = distances.back();
    // All points coincide, and the division below would be by zero.
    if (length == 0) return distances;
    // A length of 9.6 becomes 10 and a point at 4.8 moves to 5, so with a whole `uvScale` the
    // picture ends on a full repeat.
    for (float& distance : distances) distance = std::round(length) * distance / length;
    return distances;
}

std::set<int> LabelsOnTheEdge(const ByteGrid& labels) {
    std::set<int> found;
    for (int y = 0; y < labels.height(); ++y)
        found.insert({labels.At({0, y}), labels.At({labels.width() - 1, y})});
    for (int x = 0; x < labels.width(); ++x)
        found.insert({labels.At({x, 0}), labels.At({x, labels.height() - 1})});
    return found;
}

enum class Regions { Shapes, Holes };

// Blocks that meet at a corner are one shape, so empty cells that meet at a corner are not one hole.
std::vector<Contour> ContoursOf(Regions regions, std::span<const Point> blocks) {
    int width = 0, height = 0;
    for (const Point block : blocks) {
        width = std::max(width, block.X() + 1);
        height = std::max(height, block.Y() + 1);
    }
    const bool shapes = regions == Regions::Shapes;
    // The flags become cell values: for shapes, blocks are 1 and the rest 0; for holes, the other
    // way round.
    const ByteGrid cells = ZTTool::CreateBitMapFromBlocks(blocks, shapes, !shapes, width, height);
    ByteGrid labels(width, height);
    const int largest = ZTTool::ConnectedComponentLabeling(cells, labels, width, height, shapes);
    // The grid ends at the farthest blocks, so empty cells that reach its edge are open to the
    // outside and form no hole.
    const std::set<int> open = shapes ? std::set<int>() : LabelsOnTheEdge(labels);

    std::vector<Contour> contours;
    for (int label = 1; label <= largest; ++label) {
        if (open.contains(label)) continue;
        // Labels merged into smaller ones have no cells left; they give no contour and are
        // skipped.
        if (auto contour = ZTTool::CreateEdgePointsForLabel(labels, label))
            contours.push_back(std::move(*contour));
    }
    return contours;
}

// A window's middle is the corner that its four blocks share.
std::vector<Vec3> CornersOf(const Contour& contour, float blockSize) {
    // Block centres lie on multiples of `blockSize`: with size 2, window (-1, -1) gives the corner
    // (-1, -1), half a block below and left of block (0, 0).
    std::vector<Vec3> corners;
    for (const Point window : contour)
        corners.emplace_back((Vec2(window.X(), window.Y()) + 0.5f) * blockSize, 0);
    return corners;
}

void Append(Mesh& whole, const Mesh& part) {
    // Taken before the insert, since the part's indices count from its own first vertex.
    const int first = static_cast<int>(whole.vertices.size());
    whole.vertices.insert(whole.vertices.end(), part.vertices.begin(), part.vertices.end());
    whole.uvs.insert(whole.uvs.end(), part.uvs.begin(), part.uvs.end());
    for (const int index : part.triangles) whole.triangles.push_back(first + index);
}

}  // namespace

Mesh ZTTool::CreateLineMesh(std::span<const Vec3> pos, float lineWidth, float uvScale, bool flipY,
                            bool closed, LineOffset offset) {
    Mesh mesh;
    if (!Debugger::Assert(pos.size() > 1,
                          fmt::format("ZTTool.CreateLineMesh pos lenth fail : {}", pos.size()))) {
        mesh.vertices.resize(2 * pos.size());
        mesh.uvs.resize(2 * pos.size());
        return mesh;
    }
    const std::vector<float> distances = WholeDistances(pos);
    const float left = ShareOnTheLeft(offset);
    for (size_t i = 0; i < pos.size(); ++i) {
        const Vec3 across = Across(pos, i, closed) * lineWidth;
        // Right edge first, then left, so point i owns vertices 2i and 2i + 1. A centred band of
        // width 2 reaches 1 to each side.
        mesh.vertices.insert(mesh.vertices.end(), {pos[i] - across * (1 - left), pos[i] + across * left});
        mesh.uvs.emplace_back(distances[i] * uvScale, flipY ? 1 : 0);
        mesh.uvs.emplace_back(distances[i] * uvScale, flipY ? 0 : 1);
        if (i + 1 == pos.size()) break;
        // Two triangles, both clockwise when y points up. Neighbouring segments share the two
        // vertices at their common point: segment 1 uses 2, 5, 4 and 2, 3, 5.
        for (const int corner : {0, 3, 2, 0, 1, 3})
            mesh.triangles.push_back(2 * static_cast<int>(i) + corner);
    }
    return mesh;
}

std::vector<Vec3> ZTTool::MakeRound(std::span<const Vec3> path, float radius) {
    if (path.size() < 2) return {path.begin(), path.end()};
    const size_t last = path.size() - 1;
    std::vector<Vec3> rounded;
    for (size_t i = 0; i <= last; ++i) {
        const Vec3& corner = path[i];
        // The last point repeats the first, so both ends look past the copy to the next point of
        // the path.
        const Vec3 back = Direction(path[i == 0 ? last - 1 : i - 1] - corner);
        const Vec3 ahead = Direction(path[i == last ? 1 : i + 1] - corner);
        if (std::abs(glm::dot(back, ahead)) < kRightAngleCosine) {
            // With radius 1, a corner at the origin and edges towards (-1, 0) and (0, 1), the
            // points are (-1, 0), (-0.3, 0.3) and (0, 1).
            rounded.insert(rounded.end(),
                           {corner + back * radius, corner + (back + ahead) * radius * kCornerInset,
                            corner + ahead * radius});
        } else {
            rounded.push_back(corner);
        }
    }
    return rounded;
}

Mesh ZTTool::CreateBoundMeshFromRect(const Rect& rect, float lineWidth, float radius, float uvScale,
                                     LineOffset offset) {
    // Clockwise puts the inside on the right, so `Inner` lies within the rectangle.
    std::vector<Vec3> clockwise;
    for (const Vec2& corner :
         {Pivot::kBottomLeft, Pivot::kTopLeft, Pivot::kTopRight, Pivot::kBottomRight, Pivot::kBottomLeft}) {
        clockwise.emplace_back(rect.At(corner), 0);
    }
    return CreateLineMesh(MakeRound(clockwise, radius), lineWidth, uvScale, false, true, offset);
}

Mesh ZTTool::CreateBoundMeshFromBlocks(std::span<const Point> blocks, float blockSize, float /*border*/,
                                       float round, float lineWidth, float lineUVScale,
                                       LineOffset outsideLineOffset, LineOffset insideLineOffset) {
    Mesh outlines;
    const auto outline = [&](Regions regions, LineOffset offset) {
        for (const Contour& contour : ContoursOf(regions, blocks)) {
            // Contours keep their region on the left, so `Outer` covers the blocks of a shape or
            // the empty cells of a hole. Flipping the picture for holes keeps the same edge of it
            // towards the blocks.
            Append(outlines, CreateLineMesh(MakeRound(CornersOf(contour, blockSize), round), lineWidth,
                                            lineUVScale, regions == Regions::Holes, true, offset));
        }
    };
    outline(Regions::Shapes, outsideLineOffset);
    outline(Regions::Holes, insideLineOffset);
    return outlines;
}

}  // namespace pinloop
