// What a canvas shows: images and texts that fill their object's rectangle, drawn in tree order.
#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"

namespace pinloop::canvas {

// Rewrites the mesh of the graphic on the same object each time it is drawn. Every vertex has a colour.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh) const = 0;
};

class Graphic : public Renderer {
public:
    Rect rect() const;
    Bounds localBounds() const override;
    float sortingDepth() const final { return 0; }
    void Draw(Painter& painter) const final;

    // Catches the touches on its rectangle.
    bool raycastTarget = true;

private:
    virtual void Paint(Painter& painter, Color tint) const = 0;
};

// A picture with borders is nine-sliced, at one canvas unit to a picture pixel.
class Image final : public Graphic {
public:
    explicit Image(Color fill = Colors::kWhite) { color = fill; }
    explicit Image(std::string_view pictureName, Color tint = Colors::kWhite);

    PictureRef picture;

private:
    void Paint(Painter& painter, Color tint) const override;

    mutable Mesh mesh_;
};

// Wraps at its rectangle's width and sits at its style's pivot in it.
class Text final : public Graphic {
public:
    static void Describe(TypeInfo& type);

    explicit Text(std::string initial = {}, float size = 40, Color tint = Colors::kWhite,
                  Vec2 alignment = Pivot::kCenter);

    std::string text;
    TextStyle style;

private:
    void Paint(Painter& painter, Color tint) const override;
    const TextLayout& layout() const;

    mutable TextLayout layout_;
    mutable std::string laidOutText_;
    mutable TextStyle laidOutStyle_;
};

}  // namespace pinloop::canvas
