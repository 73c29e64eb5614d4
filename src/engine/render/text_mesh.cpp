/*
 * Draws text from a layout that is made on first need, shared by bounds and drawing, and dropped
 * when the text or the style changes.
 */
#include "engine/render/text_mesh.h"

#include "engine/render/painter.h"

namespace pinloop {

void TextMesh::Describe(TypeInfo& type) {
    Renderer::Describe(type);
    type.Property("text", &TextMesh::text, &TextMesh::SetText);
}

void TextMesh::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layout_.reset();
}

void TextMesh::SetStyle(const TextStyle& style) {
    if (std::exchange(style_, style) != style) layout_.reset();
}

// Colours and the shadow are no part of the layout, so changing them does not cost a new one.
const TextLayout& TextMesh::layout() const { return layout_ ? *layout_ : layout_.emplace(text_, style_); }

Bounds TextMesh::localBounds() const { return {{layout().area().min, 0}, {layout().area().max, 0}}; }

void TextMesh::Draw(Painter& painter) const {
    const Color shadow = shadowColor.WithAlpha(shadowColor.a * color.a);
    // The shadow goes first so that the text covers it.
    painter.DrawText(layout(), shadowOffset, shadow, shadow);
    painter.DrawText(layout(), {0, 0}, color, bottomColor.value_or(color));
}

}  // namespace pinloop
