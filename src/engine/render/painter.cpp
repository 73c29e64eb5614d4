/*
 * Turns meshes and text in local space into pixel-space vertices, indices and batches of a draw
 * list. BeginList comes first, then BeginView for each view, then BeginRenderer before each
 * renderer's drawing, as each sets up state that the next relies on. Meshes and glyph quads both
 * end in Emit, which extends the last batch while page, blend and clip stay the same. The scratch
 * meshes are reused from call to call.
 */
#include "engine/render/painter.h"

#include <bit>
#include <span>

namespace pinloop {
namespace {

constexpr float kLargestGlyph = 256;

// Whole pixels for small text and coarser steps for large, so that a growing text needs few rasters.
int RasterSize(float pixels) {
    const auto size = static_cast<unsigned>(std::clamp(std::round(pixels), 4.0f, kLargestGlyph));
    // The step is a sixteenth of the power of two below: 101 pixels give steps of 4 and a raster
    // of 104, while sizes under 32 go up by 1.
    const unsigned step = std::max(std::bit_floor(size) / 16, 1u);
    return static_cast<int>((size + step - 1) / step * step);
}

}  // namespace

void Painter::BeginList(DrawList& list, Vec2i size) {
    list_ = &list;
    list.size = size;
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
}

void Painter::BeginView(const Rect& worldRect) {
    const Vec2 size(list_->size);
    // World y points up and pixel y down, hence the negative scale: the bottom of `worldRect`
    // lands on pixel row `size.y` and its top on 0.
    viewScale_ = Vec2(size.x, -size.y) / worldRect.size();
    viewOffset_ = Vec2(0, size.y) - worldRect.min * viewScale_;
    // BeginRenderer recomputes the pixel clip only when the world clip changes. Without this
    // reset, a view with the same world rectangle but another scale would keep the old pixels.
    worldClip_ = clip_ = {};
    BeginRenderer(Affine(), worldRect, Blend::Alpha);
}

void Painter::BeginRenderer(const Affine& localToWorld, const Rect& worldClip, Blend blend) {
    SetSpace(localToWorld);
    if (std::exchange(worldClip_, worldClip) != worldClip) {
        // The flip makes the world's top left the smallest pixel corner. Rounding puts the clip on
        // whole pixels.
        clip_ = {glm::round(WorldToPixels(worldClip.At(Pivot::kTopLeft))),
                 glm::round(WorldToPixels(worldClip.At(Pivot::kBottomRight)))};
    }
    blend_ = blend;
    filter_ = nullptr;
}

void Painter::SetSpace(const Affine& localToWorld) {
    x_ = Vec2(localToWorld.x) * viewScale_;
    y_ = Vec2(localToWorld.y) * viewScale_;
    z_ = Vec2(localToWorld.z) * viewScale_;
    origin_ = WorldToPixels(localToWorld.origin);
}

bool Painter::IsVisible(const Bounds& local) const {
    const Vec2 center = ToPixels(local.center());
    const Vec3 half = local.extents();
    // Half the size of the upright pixel box around the turned local box: each axis adds its
    // absolute reach, whichever way it points.
    const Vec2 reach = glm::abs(x_ * half.x) + glm::abs(y_ * half.y) + glm::abs(z_ * half.z);
    const Rect overlap = clip_.Intersection({center - reach, center + reach});
    // A box that only touches the clip, or has no width or height in pixels, counts as hidden.
    return overlap.width() > 0 && overlap.height() > 0;
}

void Painter::FillRect(const Rect& area, const PictureRef& picture, Color tint) {
    shapes_.Clear();
    shapes_.AddQuad(area);
    DrawMesh(shapes_, picture, tint, picture ? area.width() / picture->pixelSize().x : 1);
}

void Painter::DrawMesh(const Mesh& mesh, const PictureRef& picture, Color tint, float unitsPerPixel) {
    if (tint.a <= 0 || !IsVisible(mesh.bounds())) return;
    // Screen pixels to one picture pixel: at 40 pixels a unit and 1/80 unit a picture pixel this
    // is 0.5, where a texture with a mip chain gives way to its half.
    const float scale = pixelsPerUnit() * unitsPerPixel;
    const PictureRef reduced = picture ? picture->ReducedFor(scale) : nullptr;
    // Plain white has no page of its own to insist on, so the last batch's page is passed along; a
    // region on that page lets Emit carry on with the same batch.
    const Atlas::Region region = picture
                                     ? atlas_.Find(reduced ? reduced : picture, scale)
                                     : atlas_.White(list_->batches.empty() ? -1 : list_->batches.back().page);
    // Filtered changes `tint`, so it must finish before `tint` is passed to Emit; within one call
    // the order of the arguments would be open.
    const Mesh& shown = Filtered(mesh, tint);
    Emit(shown, region, tint);
}

void Painter::DrawText(const TextLayout& text, Vec2 offset, Color top, Color bottom) {
    const Rect area = text.area().Moved(offset);
    if ((top.a <= 0 && bottom.a <= 0) || !IsVisible({{area.min, 0}, {area.max, 0}})) return;
    const int size = RasterSize(text.size() * pixelsPerUnit());
    shapes_.Clear();
    int page = -1;
    for (const TextLayout::Glyph& placed : text.glyphs()) {
        const Atlas::Glyph& glyph = atlas_.Find(placed.character, text.weight(), size);
        // Glyphs gather until the page changes. For pages 0, 0, 1 the first flush finds nothing,
        // the second emits two glyphs, and the one after the loop emits the last.
        if (glyph.region.page != page) FlushGlyphs(std::exchange(page, glyph.region.page));
        // The ratio undoes the rounding and the limits of the raster size, so the text keeps its
        // exact size on the screen.
        AddGlyph(glyph, placed.origin + offset, text.size() / static_cast<float>(size), top, bottom);
    }
    FlushGlyphs(page);
}

void Painter::AddGlyph(const Atlas::Glyph& glyph, Vec2 origin, float unitsPerPixel, Color top, Color bottom) {
    // Level text is sharpest with its baseline on a pixel boundary.
    if (x_.y == 0 && y_.y != 0) {
        // With the baseline at pixel 100.4 and `y_.y` at -80, the origin moves by -0.4 / -80 =
        // 0.005 units, which brings it to 100.
        const float baseline = ToPixels({origin, 0}).y;
        origin.y += (std::round(baseline) - baseline) / y_.y;
    }
    shapes_.AddQuad({origin + glyph.area.min * unitsPerPixel, origin + glyph.area.max * unitsPerPixel},
                    {glyph.region.At({0, 0}), glyph.region.At({1, 1})});
    // Follows AddQuad's corners: two at the bottom, then two at the top.
    shapes_.colors.insert(shapes_.colors.end(), {bottom, bottom, top, top});
}

void Painter::FlushGlyphs(int page) {
    if (shapes_.vertices.empty()) return;
    // The colours are final and the mesh is the painter's own, so the filter works in place. It
    // runs once for each run of glyphs on a page, not once for the whole text.
    if (filter_) filter_(shapes_);
    Emit(shapes_, {page, {0, 0}, {1, 1}}, Colors::kWhite);
    shapes_.Clear();
}

// A filter sees, and may replace, the finished colours; the tint is used up by then.
const Mesh& Painter::Filtered(const Mesh& mesh, Color& tint) {
    if (!filter_) return mesh;
    filtered_ = mesh;
    filtered_.colors.resize(filtered_.vertices.size());
    for (Color& color : filtered_.colors) color = color * tint;
    tint = Colors::kWhite;
    filter_(filtered_);
    return filtered_;
}

void Painter::Emit(const Mesh& mesh, const Atlas::Region& region, Color tint) {
    const size_t count = mesh.vertices.size();
    // A negative index becomes a huge `size_t` and fails too. One bad index drops the whole mesh
    // before the list is touched.
    const auto inMesh = [count](int index) { return static_cast<size_t>(index) < count; };
    if (mesh.triangles.size() % 3 != 0 || !std::ranges::all_of(mesh.triangles, inMesh)) return;

    auto& batches = list_->batches;
    // Only the last batch may grow; joining an earlier one would change what is drawn over what.
    if (batches.empty() || batches.back().page != region.page || batches.back().blend != blend_ ||
        batches.back().clip != clip_) {
        batches.push_back({region.page, blend_, clip_, list_->indices.size(), 0});
    }
    batches.back().indexCount += mesh.triangles.size();

    const int first = static_cast<int>(list_->vertices.size());
    const auto added =
        list_->indices.insert(list_->indices.end(), mesh.triangles.begin(), mesh.triangles.end());
    // Mesh indices count from the mesh's first vertex: with 8 vertices in the list, index 3
    // becomes 11.
    for (int& index : std::span(added, list_->indices.end())) index += first;

    list_->vertices.resize(list_->vertices.size() + count);
    const std::span vertices = std::span(list_->vertices).last(count);
    Color lastColor = Colors::kWhite;
    // White times the tint is the tint, so this matches `lastColor` from the start, and a run of
    // equal colours is packed just once.
    Color32 packed = Color32::From(tint);
    for (size_t i = 0; i < count; ++i) {
        const Color& color = i < mesh.colors.size() ? mesh.colors[i] : Colors::kWhite;
        if (color != lastColor) packed = Color32::From((lastColor = color) * tint);
        vertices[i] = {ToPixels(mesh.vertices[i]), packed,
                       region.At(i < mesh.uvs.size() ? mesh.uvs[i] : Pivot::kCenter)};
    }
}

}  // namespace pinloop
