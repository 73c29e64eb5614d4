#include "engine/render/picture.h"

#include <array>
#include <stdexcept>

#include "engine/core/text.h"

namespace pinloop {
namespace {

// The numbers in an attribute of the root element; 0 where there are none.
std::array<float, 4> RootAttribute(std::string_view svg, std::string_view name) {
    std::array<float, 4> numbers{};
    std::string_view root = svg.substr(std::min(svg.find("<svg"), svg.size()));
    root = root.substr(0, root.find('>'));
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

}  // namespace

std::shared_ptr<VectorPicture> VectorPicture::FromSvg(std::string name, std::string svg) {
    const Vec2 size(RootAttribute(svg, "width")[0], RootAttribute(svg, "height")[0]);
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
}

}  // namespace pinloop
