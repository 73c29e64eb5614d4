/*
 * Draws the canvas's pictures and texts into their object's rectangle. Graphic::Draw does the
 * shared part, setting up a mesh effect and working out the final tint, then hands over to Paint
 * in Image or Text. Image rebuilds its mesh at each draw, whereas Text keeps its layout until
 * something that shapes it changes.
 */
#include "engine/canvas/graphics.h"

#include "engine/canvas/canvas.h"
#include "engine/data/resources.h"
#include "engine/render/painter.h"

namespace pinloop::canvas {
namespace {

// Multiplies the alphas of the enabled groups from the object up to the root: two nested groups at
// 0.5 leave 0.25.
float GroupAlpha(const SceneObject* object) {
    if (!object) return 1;
    const auto* group = object->GetComponent<CanvasGroup>();
    return (group && group->enabled() ? group->alpha : 1) * GroupAlpha(object->parent());
}

}  // namespace

Rect Graphic::rect() const {
    const auto* layout = object().GetComponent<RectTransform>();
    return layout ? layout->rect() : Rect();
}

Bounds Graphic::localBounds() const { return {{rect().min, 0}, {rect().max, 0}}; }

void Graphic::Draw(Painter& painter) const {
    if (const auto* effect = object().GetComponent<MeshEffect>(); effect && effect->enabled()) {
        // Set before Paint, because the mesh is only built and drawn in there.
        painter.SetMeshFilter([effect](Mesh& mesh) { effect->ModifyMesh(mesh); });
    }
    Paint(painter, color.WithAlpha(color.a * GroupAlpha(&object())));
}

Image::Image(std::string_view pictureName, Color tint) : picture(Resources::LoadPicture(pictureName)) {
    color = tint;
}

void Image::Paint(Painter& painter, Color tint) const {
    const Rect area = rect();
    const bool sliced = picture && picture->borders().left + picture->borders().top > 0;
    mesh_.Clear();
    sliced ? mesh_.AddSliced(area, *picture, 1) : mesh_.AddQuad(area);
    // The last argument is how far the picture is enlarged across: 200 units from a 50 pixel
    // picture give 4. Sliced borders stay at one unit to a pixel, so they pass 1.
    painter.DrawMesh(mesh_, picture, tint, picture && !sliced ? area.width() / picture->pixelSize().x : 1);
}

void Text::Describe(TypeInfo& type) {
    Renderer::Describe(type);
    type.Property("text", &Text::text);
}

Text::Text(std::string initial, float size, Color tint, Vec2 alignment)
    : text(std::move(initial)), style{.size = size, .pivot = alignment} {
    color = tint;
}

// `text` and `style` are public and can change without notice, so each call compares them with
// what was last laid out. The wrap width is part of that comparison, so a resized rectangle also
// leads to a new layout.
const TextLayout& Text::layout() const {
    TextStyle wanted = style;
    // A text that may shrink stays on its lines.
    if (wanted.fitWidth == 0) wanted.wrapWidth = rect().width();
    if (text != laidOutText_ || wanted != laidOutStyle_) {
        laidOutText_ = text;
        laidOutStyle_ = wanted;
        layout_ = TextLayout(text, wanted);
    }
    return layout_;
}

void Text::Paint(Painter& painter, Color tint) const {
    painter.DrawText(layout(), rect().At(style.pivot), tint, tint);
}

}  // namespace pinloop::canvas
