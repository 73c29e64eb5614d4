// Text in the world. A change shows in the same frame.
#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"

namespace pinloop {

class TextMesh final : public Renderer {
public:
    static void Describe(TypeInfo& type);

    explicit TextMesh(std::string text = {}, TextStyle style = {}) : text_(std::move(text)), style_(style) {}

    const std::string& text() const { return text_; }
    void SetText(std::string_view text);
    const TextStyle& style() const { return style_; }
    void SetStyle(const TextStyle& style);

    Bounds localBounds() const override;
    void Draw(Painter& painter) const override;

    // When set, each glyph runs from `color` at its top to this at its bottom.
    std::optional<Color> bottomColor;
    // A copy behind the text, which fades with it.
    Color shadowColor = Colors::kClear;
    Vec2 shadowOffset{0, -0.04f};

private:
    const TextLayout& layout() const;

    std::string text_;
    TextStyle style_;
    mutable std::optional<TextLayout> layout_;
};

}  // namespace pinloop
