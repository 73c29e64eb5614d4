/*
 * Converts screen lengths, draws random numbers and builds or rewrites textures and colours. The
 * millimetre conversions rest on one density read from the screen, with 160 dots per inch in place
 * of zero. Random draws in a range go to the engine until a seed is set; from then on they step a
 * stored 32-bit state, so the order of the calls fixes the values. Pixel work happens in a
 * separate array, which then replaces the texture's pixels in one go.
 */
#include "foundation/tools/zt_tool.h"

#include <numeric>

#include "engine/canvas/canvas.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/render/gui.h"
#include "engine/render/screen.h"
#include "engine/runtime/random.h"
#include "engine/runtime/state.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/diagnostics/diagnostics_host.h"
#include "foundation/extensions/scene_object_ext.h"
#include "foundation/tools/ms_random.h"

namespace pinloop {
namespace {

constexpr float kMillimetersPerInch = 25.4f;
constexpr float kDefaultDpi = 160;
constexpr float kNoCamera = -1;

struct Generator {
    int32_t seed = 0;
    bool inUse = false;
};

bool HasCamera(const Camera* camera) { return Debugger::Assert(camera != nullptr, "Camera is null"); }

float PixelsPerMillimeter() { return ZTTool::GetScreenDPI() / kMillimetersPerInch; }

void ScaleInto(std::vector<Color32>& target, int targetWidth, Vec2i corner, Vec2i cell,
               const Texture& source) {
    for (int y = 0; y < cell.y; ++y) {
        for (int x = 0; x < cell.x; ++x) {
            // Takes the nearest pixel without blending. The row must be cut to a whole number
            // before it is multiplied by the width. A source 4 wide in a cell 2 wide gives columns
            // 0 and 2.
            const int from = source.height() * y / cell.y * source.width() + source.width() * x / cell.x;
            const int to = (corner.y + y) * targetWidth + corner.x + x;
            target[static_cast<size_t>(to)] = source.pixels()[static_cast<size_t>(from)];
        }
    }
}

}  // namespace

ZTTool::Metrics ZTTool::DisplayMetrics() {
    return {{Screen::Width(), Screen::Height()}, Screen::Dpi(), Screen::Dpi()};
}

float ZTTool::GetScreenDPI() {
    // A density of zero would make `ConvertPixelToMillimeter` divide by zero.
    if (const float dpi = DisplayMetrics().ydpi; dpi != 0) return dpi;
    Log::Info("This device is not supported. Default DPI Return.");
    return kDefaultDpi;
}

Vec2 ZTTool::GetScreenPixelSize() { return Screen::Size(); }

float ZTTool::ConvertPixelToMillimeter(const Camera* camera, float pixel) {
    return HasCamera(camera) ? pixel / PixelsPerMillimeter() : kNoCamera;
}

float ZTTool::ConvertPixelToWorldLength(const Camera* camera, float pixel) {
    return HasCamera(camera) ? camera->screenExtents().height() / Screen::Size().y * pixel : kNoCamera;
}

float ZTTool::ConvertMillimeterToWorldLength(const Camera* camera, float millimeter) {
    return ConvertPixelToWorldLength(camera, PixelsPerMillimeter() * millimeter);
}

float ZTTool::GetRateCanvasPixel(const CanvasScaler* scaler) {
    if (!Debugger::Assert(scaler != nullptr, "ZTTool.GetRateCanvasPixel - CanvasScaler value is null."))
        return 1;
    Debugger::Assert(scaler->matchWidthOrHeight == 1,
                     "ZTTool.GetRateCanvasPixel - matchWidthOrHeight is not 1f.");
    const Vec2 rate = Screen::Size() / scaler->referenceResolution;
    return Screen::Height() >= Screen::Width() ? rate.y : rate.x;
}

bool ZTTool::UseSeed() { return State<Generator>().inUse; }
void ZTTool::SetUseSeed(bool useSeed) { State<Generator>().inUse = useSeed; }
int32_t ZTTool::Seed() { return State<Generator>().seed; }
void ZTTool::SetSeed(int32_t seed) { State<Generator>() = {seed, true}; }

int ZTTool::Rand(int min, int max) {
    if (!UseSeed()) return Random::Range(min, max);
    Debugger::Assert(max >= min, "ZTTool.Rand - Min can not be larger than the Max.");
    // Keeps the remainder below from dividing by zero. An empty range leaves the seed as it was.
    if (max <= min) return min;
    return min + static_cast<int>(MS_Rand(State<Generator>().seed) % (int64_t{max} - min));
}

int ZTTool::MS_Rand(int32_t& seed) {
    // The upper half of the generator's state never reaches its values, so the lower half is all to keep.
    MSRandom generator(seed);
    const int value = generator.Next();
    seed = static_cast<int32_t>(generator.seed());
    return value;
}

void ZTTool::ExecuteForEachRandomIndex(int beginIndex, int endIndex, const std::function<bool(int)>& action) {
    Debugger::Assert(beginIndex >= 0 && endIndex >= beginIndex,
                     "ExecuteOfEachRandomIndex - Index bigger than zero. Begin index bigger than end index.");
    // Both ends count, hence the 1, and 64 bits keep the sum from overflowing. A reversed range is
    // clamped to no indices.
    std::vector<int> indices(static_cast<size_t>(std::max<int64_t>(int64_t{endIndex} - beginIndex + 1, 0)));
    std::iota(indices.begin(), indices.end(), int64_t{beginIndex});
    while (!indices.empty()) {
        // `Range` must leave its upper bound out, or `picked` could be the end iterator. The
        // engine's generator is used here even when a seed is set.
        const auto picked = indices.begin() + Random::Range(0, static_cast<int>(indices.size()));
        if (!action(*picked)) return;
        indices.erase(picked);
    }
}

int ZTTool::GetUniqueIndex(int max) {
    int sum = 0;
    // Adds up character codes, with 63 for each one outside ASCII: "ab" gives 195, so a `max` of
    // 10 gives 5.
    for (const char32_t c : DecodeUtf8(DiagnosticsHost::Get().ADID()))
        sum += c < 0x80 ? static_cast<int>(c) : '?';
    return max > 0 ? sum % max : 0;
}

std::shared_ptr<Texture> ZTTool::CreateDummyTexture(int width, int height, Color color) {
    return std::make_shared<Texture>(width, height, Color32::From(color));
}

OverlayTexture& ZTTool::MakeOverlayTexture(PictureRef texture, float screenScaleHeight) {
    auto& overlay = SceneObjectExt::CreateTemporaryObjectWithComponent<OverlayTexture>();
    const float aspect = texture ? texture->pixelSize().x / texture->pixelSize().y : 1;
    // A 2:1 picture on a 2:1 screen, 0.5 tall, is also 0.5 wide. Without a picture the shape is
    // square.
    const Vec3 scale(aspect / Screen::Aspect() * screenScaleHeight, screenScaleHeight, 1);
    overlay.transform().SetLocalScale(scale);
    // Half the size as the centre puts the left and bottom edges at zero.
    overlay.transform().SetPosition(scale / 2.0f);
    overlay.texture = std::move(texture);
    return overlay;
}

void ZTTool::MergeTexture2D(Texture& target, std::span<const Texture* const> textures, int xCount,
                            int yCount) {
    if (!Debugger::Assert(xCount > 0 && yCount > 0)) return;
    std::vector<Color32> pixels(target.pixels().size());
    // Whole division: pixels left over at the right and top keep their initial value, as does the
    // cell of a null texture.
    const Vec2i cell(target.width() / xCount, target.height() / yCount);
    for (int i = 0; i < std::ssize(textures) && i / xCount < yCount; ++i) {
        const Texture* source = textures[static_cast<size_t>(i)];
        // Pixel rows count from the bottom, so grid rows are turned round: in a 3 x 2 grid,
        // texture 3 goes to column 0, row 0.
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

Color32 ZTTool::UIntToColor(uint32_t color) {
    // The cast keeps the lowest eight bits of the shifted value: 0x80FF0000 gives alpha 128 and
    // red 255.
    const auto byte = [color](int shift) { return static_cast<uint8_t>(color >> shift); };
    return {byte(16), byte(8), byte(0), byte(24)};
}

uint32_t ZTTool::ColorToUInt(Color32 color) {
    // Widened first, as a byte promoted to int and shifted by 24 could reach the sign bit.
    return uint32_t{color.a} << 24 | uint32_t{color.r} << 16 | uint32_t{color.g} << 8 | color.b;
}

}  // namespace pinloop
