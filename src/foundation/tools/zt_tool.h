// Physical lengths on the screen, seeded random numbers, and small texture and colour tools.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "engine/render/picture.h"

namespace pinloop {

class Camera;
class CanvasScaler;
class OverlayTexture;

class ZTTool final {
public:
    struct Metrics {
        Vec2i pixels;
        float xdpi, ydpi;
    };

    // Read anew each time, because the window that stands for the phone can be resized.
    static Metrics DisplayMetrics();
    static float GetScreenDPI();
    static Vec2 GetScreenPixelSize();
    // All three fail an assertion and give -1 without a camera.
    static float ConvertPixelToMillimeter(const Camera* camera, float pixel);
    static float ConvertPixelToWorldLength(const Camera* camera, float pixel);
    static float ConvertMillimeterToWorldLength(const Camera* camera, float millimeter);
    // Screen pixels per unit of the scaler's reference resolution.
    static float GetRateCanvasPixel(const CanvasScaler* scaler);

    static bool UseSeed();
    static void SetUseSeed(bool useSeed);
    static int32_t Seed();
    // Also switches `Rand` to the seeded generator.
    static void SetSeed(int32_t seed);
    // In [min, max).
    static int Rand(int min, int max);
    // One step of the linear congruential generator; gives 0 to 32767.
    static int MS_Rand(int32_t& seed);
    // Both ends included, in random order, until `action` gives false.
    static void ExecuteForEachRandomIndex(int beginIndex, int endIndex,
                                          const std::function<bool(int)>& action);
    // In [0, max), and always the same on one device.
    static int GetUniqueIndex(int max);

    static std::shared_ptr<Texture> CreateDummyTexture(int width, int height, Color color);
    // Shows the picture in the bottom left corner, `screenScaleHeight` of the screen tall.
    static OverlayTexture& MakeOverlayTexture(PictureRef texture, float screenScaleHeight);
    // Scales the textures into a grid, first row at the top. Those beyond the grid are left out.
    static void MergeTexture2D(Texture& target, std::span<const Texture* const> textures, int xCount,
                               int yCount);
    static void ConvertToNonTransparent(Texture& target);
    // 0xAARRGGBB.
    static Color32 UIntToColor(uint32_t color);
    static uint32_t ColorToUInt(Color32 color);
};

}  // namespace pinloop
