/*
 * Answers how far a glyph advances and what it looks like, using SDL_ttf. FaceFor picks the face
 * for a character, and Opened loads a font file when it is first needed. A Face holds its file
 * twice: one copy stays at a large size for measuring, the other is resized for drawing. Advances
 * are cached here, whereas rasters are made afresh on each call.
 */
#include "engine/backend/fonts.h"

#include <SDL_ttf.h>

#include <utility>

#include "engine/backend/sdl_surface.h"
#include "engine/core/text.h"
#include "engine/runtime/log.h"

namespace pinloop {
namespace {

// By weight; then the fallbacks, by weight.
constexpr std::array kFiles = {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                               "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf",
                               "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf",
                               "/usr/share/fonts/truetype/nanum/NanumSquareRoundR.ttf"};
// The distance in kFiles from a face to the fallback of the same weight, so the order there has to
// follow the values of FontWeight.
constexpr size_t kWeightCount = 2;
// Large enough that whole pixels are fine measures.
constexpr int kMeasuringSize = 500;
constexpr Color32 kClearWhite{255, 255, 255, 0};

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Font OpenFont(const char* file, int hinting) {
    Font font(TTF_OpenFont(file, kMeasuringSize), TTF_CloseFont);
    if (font) TTF_SetFontHinting(font.get(), hinting);
    return font;
}

Fonts::Raster Cropped(const Bitmap& box, Vec2i topLeft) {
    Vec2i min = box.size, max(-1);
    for (int y = 0; y < box.size.y; ++y) {
        for (int x = 0; x < box.size.x; ++x) {
            if (box.At(x, y).a == 0) continue;
            min = glm::min(min, {x, y});
            max = glm::max(max, {x, y});
        }
    }
    // Nothing was inked, as with a space.
    if (max.x < 0) return {};
    // Leaves one clear pixel on each side. Ink in columns 2 to 5 and rows 3 to 8 gives a bitmap of
    // 6 by 8, and the corner moves by (1, -2), since y points up.
    Fonts::Raster raster{Bitmap(max - min + 3, kClearWhite), topLeft + Vec2i(min.x - 1, 1 - min.y)};
    for (int y = min.y; y <= max.y; ++y) {
        for (int x = min.x; x <= max.x; ++x)
            raster.bitmap.At(x - min.x + 1, y - min.y + 1).a = box.At(x, y).a;
    }
    return raster;
}

}  // namespace

// A face whose file is missing has no glyphs.
class Fonts::Face final {
public:
    explicit Face(const char* file)
        : measuring_(OpenFont(file, TTF_HINTING_NONE)), drawing_(OpenFont(file, TTF_HINTING_LIGHT)) {
        if (!drawing_) Log::Error(std::string("The font ") + file + " is missing.");
    }

    bool Has(char32_t character) const {
        return drawing_ && TTF_GlyphIsProvided32(measuring_.get(), character) != 0;
    }

    // The library kerns only whole texts, so a glyph's advance is what it adds to one. The bars keep
    // overhangs out.
    float Advance(char32_t character, char32_t next) const {
        if (!drawing_) return 0;
        const std::u32string rest = next != 0 && Has(next) ? std::u32string{next, U'|'} : U"|";
        // The width of "|AV|" less that of "|V|" is what A adds before V. A difference of 300 at
        // the measuring size is 0.6 em.
        return static_cast<float>(Width(std::u32string{U'|', character} + rest) - Width(U'|' + rest)) /
               kMeasuringSize;
    }

    Raster Rasterise(char32_t character, int pixelSize) {
        if (!drawing_) return {};
        TTF_Font* font = drawing_.get();
        // Resizes only on a change. The first comparison holds because OpenFont opens at the size
        // that size_ starts with.
        if (std::exchange(size_, pixelSize) != pixelSize) TTF_SetFontSize(font, pixelSize);
        int left = 0, top = 0;
        TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
        const Surface surface = Own(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
        // The corner of the surface as drawn: a glyph with left -2 and top 44, in a font with
        // ascent 40, starts at (-2, 44). Cropped then moves it to the ink.
        return surface ? Cropped(ToBitmap(*surface), {std::min(left, 0), std::max(top, TTF_FontAscent(font))})
                       : Raster();
    }

private:
    int Width(const std::u32string& text) const {
        int width = 0;
        TTF_SizeUTF8(measuring_.get(), EncodeUtf8(text).c_str(), &width, nullptr);
        return width;
    }

    Font measuring_;
    Font drawing_;
    int size_ = kMeasuringSize;
};

Fonts::Fonts() { TTF_Init(); }

Fonts::~Fonts() {
    // The fonts must be closed before the library quits, and members would otherwise outlive this
    // body.
    faces_ = {};
    TTF_Quit();
}

float Fonts::Advance(char32_t character, char32_t next, FontWeight weight) {
    // The fields cannot overlap: a code point takes at most 21 bits, so `next` ends below bit 32,
    // and the weight has the lowest 8.
    const uint64_t key = uint64_t{character} << 32 | uint64_t{next} << 8 | static_cast<uint64_t>(weight);
    const auto [entry, added] = advances_.try_emplace(key);
    // "f" is never kerned, because the library would measure the ligatures that it begins.
    if (added) entry->second = FaceFor(character, weight).Advance(character, character == U'f' ? 0 : next);
    return entry->second;
}

Fonts::Raster Fonts::Rasterise(char32_t character, FontWeight weight, int pixelSize) {
    return FaceFor(character, weight).Rasterise(character, pixelSize);
}

Fonts::Face& Fonts::FaceFor(char32_t character, FontWeight weight) {
    const auto index = static_cast<size_t>(weight);
    // The fallback is also the answer when neither face has the character.
    return Opened(index).Has(character) ? Opened(index) : Opened(index + kWeightCount);
}

Fonts::Face& Fonts::Opened(size_t index) {
    // A missing file still yields a Face, so it is neither tried nor logged again.
    if (!faces_[index]) faces_[index] = std::make_unique<Face>(kFiles[index]);
    return *faces_[index];
}

}  // namespace pinloop
