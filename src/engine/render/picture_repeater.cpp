/*
 * Rewrites a mesh whose picture coordinates leave 0..1 as one whose coordinates stay inside. Each
 * triangle is laid over the grid of whole-number repeats it reaches; for each repeat it is clipped
 * to that square, shifted back into the picture and added to `cut_` as a fan. The result lives in
 * `cut_`, and the two polygon buffers are reused throughout.
 */
#include "engine/render/picture_repeater.h"

#include <array>

namespace pinloop {
namespace {

// The margin lets a coordinate a hair past 1 through, so that a rounding error does not cause the
// whole mesh to be cut.
constexpr Rect kPictureWithRoundingErrors{Vec2(-1e-3f), Vec2(1 + 1e-3f)};
constexpr float kMaxRepeatsInTriangle = 4096;

}  // namespace

const Mesh& PictureRepeater::Cut(const Mesh& mesh) {
    const auto inPicture = [](Vec2 uv) { return kPictureWithRoundingErrors.Contains(uv); };
    // A mesh without coordinates passes as well, and is returned as it is.
    if (std::ranges::all_of(mesh.uvs, inPicture)) return mesh;

    const auto corner = [&mesh](size_t at) {
        const auto index = static_cast<size_t>(mesh.triangles[at]);
        // `at` throws on an index beyond the vertices or the coordinates; a missing colour just
        // counts as white.
        return Corner{mesh.vertices.at(index), mesh.uvs.at(index),
                      index < mesh.colors.size() ? mesh.colors[index] : Colors::kWhite};
    };
    cut_.Clear();
    for (size_t at = 0; at + 2 < mesh.triangles.size(); at += 3) {
        AddRepeats(std::array{corner(at), corner(at + 1), corner(at + 2)});
    }
    return cut_;
}

void PictureRepeater::AddRepeats(std::span<const Corner, 3> triangle) {
    Rect reach{triangle[0].uv, triangle[0].uv};
    for (const Corner& corner : triangle) reach.Encapsulate(corner.uv);
    const Vec2 first = glm::floor(reach.min);
    // Coordinates from 0.5 to 2.25 start at 0 and span 3 repeats. The minimum of 1 keeps a
    // triangle whose coordinates all lie on one whole number, which would otherwise span none.
    const Vec2 count = glm::max(glm::ceil(reach.max) - first, 1.0f);
    if (!(count.x * count.y <= kMaxRepeatsInTriangle)) return;
    for (int row = 0; row < static_cast<int>(count.y); ++row) {
        for (int column = 0; column < static_cast<int>(count.x); ++column) {
            AddRepeat(triangle, first + Vec2(column, row));
        }
    }
}

void PictureRepeater::AddRepeat(std::span<const Corner, 3> triangle, Vec2 repeat) {
    polygon_.assign(triangle.begin(), triangle.end());
    for (const int axis : {0, 1}) {
        Clip(axis, repeat[axis], 1);
        Clip(axis, repeat[axis] + 1, -1);
    }
    const int first = static_cast<int>(cut_.vertices.size());
    for (const Corner& corner : polygon_) {
        cut_.vertices.push_back(corner.position);
        cut_.uvs.push_back(corner.uv - repeat);
        cut_.colors.push_back(corner.color);
    }
    // The clipped triangle is convex, so a fan from its first corner fills it: five corners give 0
    // 1 2, 0 2 3 and 0 3 4. Fewer than three give no triangle.
    for (int last = first + 2; last < static_cast<int>(cut_.vertices.size()); ++last) {
        cut_.triangles.insert(cut_.triangles.end(), {first, last - 1, last});
    }
}

void PictureRepeater::Clip(int axis, float edge, float side) {
    clipped_.clear();
    for (size_t i = 0; i < polygon_.size(); ++i) {
        const Corner& from = polygon_[i];
        const Corner& to = polygon_[(i + 1) % polygon_.size()];
        const float fromDepth = (from.uv[axis] - edge) * side;
        const float toDepth = (to.uv[axis] - edge) * side;
        if (fromDepth >= 0) clipped_.push_back(from);
        // Goes on only when the ends lie strictly on opposite sides. A corner right on the edge
        // was kept above and is not added twice, and the division below cannot be by 0.
        if (fromDepth * toDepth >= 0) continue;
        // From 0.5 to 2.5 against edge 1, keeping the lower side, the depths are 0.5 and -1.5, so
        // t is 0.25 and the new corner lies at 1.
        const float t = fromDepth / (fromDepth - toDepth);
        clipped_.push_back(
            {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
    }
    // The result becomes the input of the next clip.
    std::swap(polygon_, clipped_);
}

}  // namespace pinloop
