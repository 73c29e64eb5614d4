/*
 * Turns a UTF-8 text into placed glyphs. The text is first broken into lines, measured in ems at
 * the style's size. The widest line then decides whether the size shrinks, and the area and the
 * origins follow from the final size. Shrinking therefore never moves a line break.
 */
#include "engine/render/text_layout.h"

#include "engine/backend/fonts.h"
#include "engine/core/text.h"
#include "engine/runtime/state.h"

namespace pinloop {
namespace {

// Puts the middle of the capitals, not of the font's box, in the middle of a line. In ems.
constexpr float kHalfCapHeight = 0.35f;

// Lengths are in ems.
class LineMeasure final {
public:
    explicit LineMeasure(FontWeight weight) : weight_(weight) {}

    float AdvanceAt(std::u32string_view line, size_t i) const {
        return fonts_.Advance(line[i], i + 1 < line.size() ? line[i + 1] : 0, weight_);
    }

    float Width(std::u32string_view line) const {
        float width = 0;
        for (size_t i = 0; i < line.size(); ++i) width += AdvanceAt(line, i);
        return width;
    }

    // Where the first line ends: at its last blank that fits, or inside a word that is too long by itself.
    size_t Break(std::u32string_view paragraph, float maxWidth) const {
        float width = 0;
        for (size_t i = 0; i < paragraph.size(); ++i) {
            width += AdvanceAt(paragraph, i);
            // The first character stays even if it is too wide, so each break takes at least one
            // character and the caller's loop ends.
            if (width <= maxWidth || i == 0) continue;
            // The search includes the character that overflowed, so a blank there keeps the whole
            // word before it. A blank at 0 would give an empty line and does not count. With
            // advances of 1 and a width of 4, "ab cd" breaks at 2.
            const size_t blank = paragraph.rfind(U' ', i);
            return blank == std::u32string_view::npos || blank == 0 ? i : blank;
        }
        return paragraph.size();
    }

private:
    Fonts& fonts_ = State<Fonts>();
    FontWeight weight_;
};

std::vector<std::u32string> BreakLines(std::string_view text, const LineMeasure& measure, float maxWidth) {
    std::vector<std::u32string> lines;
    for (const std::string& bytes : Split(text, '\n')) {
        std::u32string rest = DecodeUtf8(bytes);
        std::erase_if(rest, [](char32_t c) { return c < U' '; });
        // The body runs once even for an empty paragraph, so an empty line keeps its height.
        do {
            const size_t end = maxWidth > 0 ? measure.Break(rest, maxWidth) : rest.size();
            lines.push_back(rest.substr(0, end));
            // Blanks at the break vanish. If nothing else follows, the search gives npos and the
            // erase empties the rest.
            rest.erase(0, rest.find_first_not_of(U' ', end));
        } while (!rest.empty());
    }
    return lines;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style)
    : size_(style.size), weight_(style.weight) {
    // The size is a divisor below, so it must be above zero.
    if (text.empty() || size_ <= 0) return;
    const LineMeasure measure(weight_);
    const std::vector<std::u32string> lines = BreakLines(text, measure, style.wrapWidth / size_);

    float widest = 0;
    for (const std::u32string& line : lines) widest = std::max(widest, measure.Width(line));
    // A widest line of 10 ems at size 0.6 takes 6 units; to fit 3 units the size becomes 0.3.
    if (style.fitWidth > 0 && widest * size_ > style.fitWidth) size_ = style.fitWidth / widest;
    area_ = Rect::FromSize(Vec2(widest, style.lineHeight * static_cast<float>(lines.size())) * size_,
                           style.pivot);

    // At size 1 and line height 1.25, the first baseline lies 0.625 + 0.35 = 0.975 below the top.
    float baseline = area_.max.y - (style.lineHeight / 2 + kHalfCapHeight) * size_;
    for (const std::u32string& line : lines) {
        // Each line shifts by its own width: pivot x 0 starts it at the origin, 0.5 centres it
        // there and 1 ends it there.
        float x = -measure.Width(line) * size_ * style.pivot.x;
        for (size_t i = 0; i < line.size(); ++i) {
            if (line[i] != U' ') glyphs_.push_back({line[i], {x, baseline}});
            x += measure.AdvanceAt(line, i) * size_;
        }
        baseline -= style.lineHeight * size_;
    }
}

}  // namespace pinloop
