// What a renderer draws with: turns local shapes into the draw list's triangles.
#pragma once

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"

namespace pinloop {

class Painter final {
public:
    using MeshFilter = std::function<void(Mesh&)>;

    explicit Painter(Atlas& atlas) : atlas_(atlas) {}

    // For renderers. `unitsPerPixel` is the local length of one picture pixel; it decides how finely vector
    // art is rasterised.
    void DrawMesh(const Mesh& mesh, const PictureRef& picture, Color tint,
                  float unitsPerPixel = 1 / kPixelsPerUnit);
    void DrawText(const TextLayout& text, Vec2 offset, Color top, Color bottom);
    // Both last until the next renderer.
    void UseWorldSpace() { SetSpace(Affine()); }
    void SetMeshFilter(MeshFilter filter) { filter_ = std::move(filter); }

    // For the compositor.
    void BeginList(DrawList& list, Vec2i size);
    void BeginView(const Rect& worldRect);
    void BeginRenderer(const Affine& localToWorld, const Rect& worldClip, Blend blend);
    void FillRect(const Rect& area, const PictureRef& picture, Color tint);

private:
    void SetSpace(const Affine& localToWorld);
    Vec2 WorldToPixels(Vec2 world) const { return world * viewScale_ + viewOffset_; }
    Vec2 ToPixels(Vec3 local) const { return x_ * local.x + y_ * local.y + z_ * local.z + origin_; }
    float pixelsPerUnit() const { return std::sqrt(std::max(glm::dot(x_, x_), glm::dot(y_, y_))); }
    bool IsVisible(const Bounds& local) const;

    void AddGlyph(const Atlas::Glyph& glyph, Vec2 origin, float unitsPerPixel, Color top, Color bottom);
    void FlushGlyphs(int page);
    const Mesh& Filtered(const Mesh& mesh, Color& tint);
    void Emit(const Mesh& mesh, const Atlas::Region& region, Color tint);

    Atlas& atlas_;
    DrawList* list_ = nullptr;
    Vec2 viewScale_{1, 1}, viewOffset_{0, 0};
    // From local space to pixels.
    Vec2 x_{1, 0}, y_{0, 1}, z_{0, 0}, origin_{0, 0};
    Rect worldClip_, clip_;
    Blend blend_ = Blend::Alpha;
    MeshFilter filter_;
    Mesh shapes_;
    Mesh filtered_;
};

}  // namespace pinloop
