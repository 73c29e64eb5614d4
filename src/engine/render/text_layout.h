// Breaks a text into lines and places its glyphs.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace pinloop {

enum class FontWeight { Bold, Medium };

struct TextStyle {
    // The height of the em, in the object's local units.
    float size = 0.6f;
    FontWeight weight = FontWeight::Bold;
    // Its x also aligns the lines with each other.
    Vec2 pivot = Pivot::kCenter;
    // Longer lines break between words; 0 never breaks them.
    float wrapWidth = 0;
    // A text that is still wider shrinks to this; 0 never shrinks it.
    float fitWidth = 0;
    // From baseline to baseline, in ems.
    float lineHeight = 1.25f;

    bool operator==(const TextStyle&) const = default;
};

class TextLayout final {
public:
    struct Glyph {
        char32_t character;
        // The start of its baseline.
        Vec2 origin;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style);

    const std::vector<Glyph>& glyphs() const { return glyphs_; }
    const Rect& area() const { return area_; }
    // After any shrinking.
    float size() const { return size_; }
    FontWeight weight() const { return weight_; }

private:
    std::vector<Glyph> glyphs_;
    Rect area_;
    float size_ = 0;
    FontWeight weight_ = FontWeight::Bold;
};

}  // namespace pinloop
