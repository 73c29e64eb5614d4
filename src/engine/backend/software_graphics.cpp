/*
 * Draws lists of textured triangles into a bitmap on the processor. Capture takes the indices
 * three at a time, in batch order, so later triangles land on earlier ones. For each pixel centre
 * inside a triangle, three edge distances decide coverage and also give the weights that mix the
 * corners' colours and texture coordinates.
 */
#include "engine/backend/software_graphics.h"

#include "engine/render/draw_list.h"

namespace pinloop {
namespace {

// Corners are snapped to this fraction of a pixel, so that two triangles agree exactly on the edge between
// them.
constexpr double kSubpixels = 256;

Color Sample(const Bitmap& page, Vec2 uv) {
    // Texel centres lie at halves, hence the shift. On a page 4 wide, 0.5 becomes 1.5, an even mix
    // of texels 1 and 2. At the border the clamp repeats the outermost texel.
    const float u = uv.x * static_cast<float>(page.size.x) - 0.5f,
                v = uv.y * static_cast<float>(page.size.y) - 0.5f;
    const float left = std::floor(u), top = std::floor(v);
    const auto texel = [&](int dx, int dy) {
        return page
            .At(std::clamp(static_cast<int>(left) + dx, 0, page.size.x - 1),
                std::clamp(static_cast<int>(top) + dy, 0, page.size.y - 1))
            .ToColor();
    };
    return Lerp(Lerp(texel(0, 0), texel(1, 0), u - left), Lerp(texel(0, 1), texel(1, 1), u - left), v - top);
}

void BlendInto(Color32& pixel, Color source, Blend blend) {
    if (source.a <= 0) return;
    const Color behind = pixel.ToColor();
    // Additive light leaves the alpha behind it unchanged. Ordinary blending builds alpha up: 0.5
    // over 0.5 gives 0.75.
    pixel = Color32::From(blend == Blend::Additive ? behind + (source * source.a).WithAlpha(0)
                                                   : Lerp(behind, source.WithAlpha(1), source.a));
}

// Which side of a triangle's edge a point lies on, and how far.
class Edge final {
public:
    Edge(Vec2 from, Vec2 to)
        : x_(Snap(from.x)), y_(Snap(from.y)), dx_(Snap(to.x) - x_), dy_(Snap(to.y) - y_) {}

    // Twice the signed area of the triangle made by the edge and the point. Walking the same edge
    // the other way flips the sign, which is how two neighbours come to agree.
    double At(double x, double y) const { return dx_ * (y - y_) - dy_ * (x - x_); }
    // A point on the edge belongs to exactly one of the two triangles that share it.
    bool Admits(double side) const { return side > 0 || (side == 0 && (dy_ < 0 || (dy_ == 0 && dx_ > 0))); }

private:
    static double Snap(float value) { return std::round(value * kSubpixels) / kSubpixels; }

    double x_, y_, dx_, dy_;
};

void Fill(Bitmap& target, const Bitmap& page, const DrawList::Batch& batch, DrawList::Vertex a,
          DrawList::Vertex b, DrawList::Vertex c) {
    // Puts the corners in the order that makes the inside positive for all three edges, so
    // triangles of either winding are drawn.
    if (Edge(a.position, b.position).At(c.position.x, c.position.y) < 0) std::swap(b, c);
    // Each edge is named after the corner opposite it. A point on the edge from b to c has
    // distance 0 there and so takes nothing from a.
    const Edge facingA(b.position, c.position), facingB(c.position, a.position),
        facingC(a.position, b.position);
    Rect box{a.position, a.position};
    box.Encapsulate(b.position);
    box.Encapsulate(c.position);
    box = Rect{{0, 0}, target.size}
              .Intersection(batch.clip)
              .Intersection({glm::floor(box.min), glm::ceil(box.max)});
    // Written as a negation so that a size that is not a number is turned away along with an empty
    // box.
    if (!(box.width() > 0 && box.height() > 0)) return;

    const Vec2i min(box.min), max(box.max);
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) {
            const double toA = facingA.At(x + 0.5, y + 0.5), toB = facingB.At(x + 0.5, y + 0.5),
                         toC = facingC.At(x + 0.5, y + 0.5);
            if (!facingA.Admits(toA) || !facingB.Admits(toB) || !facingC.Admits(toC)) continue;
            // The three distances add up to twice the triangle's area, so the parts sum to 1. A
            // triangle without area never gets here, since its edges cannot all admit a point on
            // their common line.
            const Vec3 part = Vec3(toA, toB, toC) / static_cast<float>(toA + toB + toC);
            const Color tint =
                a.color.ToColor() * part.x + b.color.ToColor() * part.y + c.color.ToColor() * part.z;
            BlendInto(target.At(x, y), Sample(page, a.uv * part.x + b.uv * part.y + c.uv * part.z) * tint,
                      batch.blend);
        }
    }
}

}  // namespace

int SoftwareGraphics::CreatePage(Vec2i size) {
    pages_.emplace(++lastPage_, size);
    return lastPage_;
}

void SoftwareGraphics::UpdatePage(int page, Vec2i topLeft, const Bitmap& pixels) {
    Bitmap& target = pages_.at(page);
    for (int y = 0; y < pixels.size.y; ++y) {
        // Copied row by row because the page is usually wider than the piece. The piece must lie
        // wholly inside the page.
        std::copy_n(&pixels.At(0, y), pixels.size.x, &target.At(topLeft.x, topLeft.y + y));
    }
}

Bitmap SoftwareGraphics::Capture(const DrawList& list) {
    Bitmap target(list.size);
    const auto corner = [&](size_t index) { return list.vertices[static_cast<size_t>(list.indices[index])]; };
    for (const DrawList::Batch& batch : list.batches) {
        // The index count must be a multiple of three, or the last triangle would read past its
        // batch.
        for (size_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
            Fill(target, pages_.at(batch.page), batch, corner(i), corner(i + 1), corner(i + 2));
        }
    }
    return target;
}

}  // namespace pinloop
