// The part of `ZTTool` that makes, shows and merges textures, and packs colours into numbers.
#include "engine/render/gui.h"
#include "engine/render/screen.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/extensions/scene_object_ext.h"
#include "foundation/tools/zt_tool.h"

namespace pinloop {
namespace {

// Fills one cell by nearest-neighbour sampling, without blending. The indices are not checked, so
// the cell must lie wholly inside the target.
void ScaleInto(std::vector<Color32>& target, int targetWidth, Vec2i corner, Vec2i cell,
               const Texture& source) {
    for (int y = 0; y < cell.y; ++y) {
        for (int x = 0; x < cell.x; ++x) {
            // The row is truncated before it is multiplied by the source width. For a 4x4 source
            // in a 2x2 cell, pixel (1, 1) reads index 4 * 1 / 2 * 4 + 4 * 1 / 2 = 10.
            const int from = source.height() * y / cell.y * source.width() + source.width() * x / cell.x;
            const int to = (corner.y + y) * targetWidth + corner.x + x;
            target[static_cast<size_t>(to)] = source.pixels()[static_cast<size_t>(from)];
        }
    }
}

}  // namespace

std::shared_ptr<Texture> ZTTool::CreateDummyTexture(int width, int height, Color color) {
    return std::make_shared<Texture>(width, height, Color32::From(color));
}

OverlayTexture& ZTTool::MakeOverlayTexture(PictureRef texture, float screenScaleHeight) {
    auto& overlay = SceneObjectExt::CreateTemporaryObjectWithComponent<OverlayTexture>();
    const float aspect = texture ? texture->pixelSize().x / texture->pixelSize().y : 1;
    // At height 0.5 on a screen of aspect 2, a 200x100 texture gets the scale (0.5, 0.5, 1).
    const Vec3 scale(aspect / Screen::Aspect() * screenScaleHeight, screenScaleHeight, 1);
    overlay.transform().SetLocalScale(scale);
    overlay.transform().SetPosition(scale / 2.0f);
    overlay.texture = std::move(texture);
    return overlay;
}

void ZTTool::MergeTexture2D(Texture& target, std::span<const Texture* const> textures, int xCount,
                            int yCount) {
    if (!Debugger::Assert(xCount > 0 && yCount > 0)) return;
    // A fresh buffer, so cells without a texture do not keep the target's old pixels.
    std::vector<Color32> pixels(target.pixels().size());
    const Vec2i cell(target.width() / xCount, target.height() / yCount);
    for (int i = 0; i < std::ssize(textures) && i / xCount < yCount; ++i) {
        const Texture* source = textures[static_cast<size_t>(i)];
        // The list fills rows from the highest y down: in a 2x2 grid of 4x4 cells, texture 1 goes
        // to (4, 4) and texture 2 to (0, 0).
        const Vec2i corner = cell * Vec2i(i % xCount, yCount - 1 - i / xCount);
        if (Debugger::Assert(source != nullptr)) ScaleInto(pixels, target.width(), corner, cell, *source);
    }
    target.SetPixels(std::move(pixels));
}

void ZTTool::ConvertToNonTransparent(Texture& target) {
    std::vector<Color32> pixels = target.pixels();
    for (Color32& pixel : pixels) pixel.a = 255;
    target.SetPixels(std::move(pixels));
}

// Reads 0xAARRGGBB: 0x80FF4020 gives red 255, green 64, blue 32 and alpha 128.
Color32 ZTTool::UIntToColor(uint32_t color) {
    const auto byte = [color](int shift) { return static_cast<uint8_t>(color >> shift); };
    return {byte(16), byte(8), byte(0), byte(24)};
}

uint32_t ZTTool::ColorToUInt(Color32 color) {
    // Widened before shifting, because a byte is promoted to a signed int, whose sign bit an alpha
    // of 128 or more would reach.
    return uint32_t{color.a} << 24 | uint32_t{color.r} << 16 | uint32_t{color.g} << 8 | color.b;
}

}  // namespace pinloop
