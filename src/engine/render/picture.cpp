/*
 * Reads the size and borders of SVG art from its root element, and keeps run-time textures
 * together with their smaller copies. Each texture owns the one half its size, which owns the
 * next, so the chain is built, refreshed and searched by recursion. New pixels pass down it
 * through Reduce and SetPixels.
 */
#include "engine/render/picture.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/core/text.h"

namespace pinloop {
namespace {

// The numbers in an attribute of the root element; 0 where there are none.
std::array<float, 4> RootAttribute(std::string_view svg, std::string_view name) {
    std::array<float, 4> numbers{};
    // Without a root element this is an empty view, and the result stays all zeros.
    std::string_view root = svg.substr(std::min(svg.find("<svg"), svg.size()));
    root = root.substr(0, root.find('>'));
    // The leading space keeps `width` from matching inside `stroke-width`.
    const std::string opening = " " + std::string(name) + "=\"";
    const size_t start = root.find(opening);
    if (start == std::string_view::npos) return numbers;
    root.remove_prefix(start + opening.size());
    const std::vector<std::string> words = Split(root.substr(0, root.find('"')), ' ');
    for (size_t i = 0; i < std::min(words.size(), numbers.size()); ++i) {
        numbers[i] = static_cast<float>(ParseDouble(words[i]).value_or(0));
    }
    return numbers;
}

// Weighted by alpha, so that the colour of a clear pixel does not bleed into its neighbours.
Color32 Average(const Texture& texture, Vec2i from, Vec2i to) {
    Vec3 sum(0);
    float weight = 0;
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const Color32 pixel = texture.pixels()[static_cast<size_t>(y * texture.width() + x)];
            sum += Vec3(pixel.r, pixel.g, pixel.b) * static_cast<float>(pixel.a);
            weight += pixel.a;
        }
    }
    // A fully clear block has no colour to weigh, and dividing by its weight would fail.
    if (weight == 0) return {0, 0, 0, 0};
    const auto byte = [](float value) { return static_cast<uint8_t>(std::lround(value)); };
    const auto count = static_cast<float>((to.x - from.x) * (to.y - from.y));
    // Colour is divided by the alpha sum, alpha by the pixel count: opaque red beside a clear
    // pixel stays full red, with alpha 255 / 2 rounded to 128.
    return {byte(sum.x / weight), byte(sum.y / weight), byte(sum.z / weight), byte(weight / count)};
}

void Reduce(const Texture& source, Texture& target) {
    const Vec2i large(source.pixelSize()), small(target.pixelSize());
    Bitmap reduced(small);
    for (int y = 0; y < small.y; ++y) {
        for (int x = 0; x < small.x; ++x) {
            // Integer bounds give each source pixel to exactly one block, odd sizes included: 5
            // columns reduced to 2 are split into 0 to 1 and 2 to 4.
            reduced.At(x, y) =
                Average(source, Vec2i(x, y) * large / small, Vec2i(x + 1, y + 1) * large / small);
        }
    }
    target.SetPixels(std::move(reduced.pixels));
}

}  // namespace

std::shared_ptr<VectorPicture> VectorPicture::FromSvg(std::string name, std::string svg) {
    const Vec2 size(RootAttribute(svg, "width")[0], RootAttribute(svg, "height")[0]);
    // A missing width or height reads as 0 and is turned away here too.
    if (size.x < 1 || size.y < 1) return nullptr;
    const auto [left, top, right, bottom] = RootAttribute(svg, "data-slice");
    return std::make_shared<VectorPicture>(std::move(name), size, Borders{left, top, right, bottom},
                                           std::move(svg));
}

Texture::Texture(int width, int height, Color32 fill)
    : Picture("Texture", Vec2(std::max(width, 1), std::max(height, 1))),
      pixels_(Bitmap(Vec2i(pixelSize()), fill).pixels) {}

void Texture::SetPixels(std::vector<Color32> pixels) {
    if (pixels.size() != pixels_.size()) throw std::invalid_argument("The pixels do not fit the texture.");
    pixels_ = std::move(pixels);
    ++revision_;
    // Reduce ends in the half's own SetPixels, so one call refreshes the whole chain and raises
    // each copy's revision.
    if (half_) Reduce(*this, *half_);
}

void Texture::AddMipChain() {
    // The chain ends at a single pixel. A side already at 1 stays there, as the constructor raises
    // 0 to 1: 5 × 1 goes to 2 × 1, then 1 × 1.
    if (half_ || pixels_.size() == 1) return;
    half_ = std::make_shared<Texture>(width() / 2, height() / 2);
    Reduce(*this, *half_);
    half_->AddMipChain();
}

// The smallest copy that still has a pixel for each of the screen's.
PictureRef Texture::ReducedFor(float scale) const {
    if (!half_ || scale > 0.5f) return nullptr;
    // A copy of half the size is drawn at twice the scale. From 0.2 the half is asked at 0.4 and
    // the quarter at 0.8, which is too large to reduce further, so the quarter is drawn.
    const PictureRef smaller = half_->ReducedFor(2 * scale);
    return smaller ? smaller : half_;
}

}  // namespace pinloop
