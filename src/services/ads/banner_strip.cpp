/*
 * Builds the banner as a canvas of its own, with a button across the whole strip and a label
 * inside it. The strip sets its height when it wakes and again at every update, so it follows a
 * change of screen or scale.
 */
#include "services/ads/banner_strip.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "services/android/android_plugin.h"

namespace pinloop {
namespace {

// In front of the game's canvases. The GUI pass, which holds the banner's backdrop, is covered too.
constexpr int kSortingOrder = static_cast<int>(Canvas::kGuiOrder);
constexpr Color kPaper = Color::Hex(0xECEEF4), kInk = Color::Hex(0x2A2E3D);
constexpr float kTextSize = 36;

}  // namespace

SceneObject& BannerStrip::Create(std::string name, AdSize size, AdNetwork::BannerPosition position,
                                 Action onTap) {
    SceneObject& root = SceneObject::Build(std::move(name), nullptr, [&](SceneObject& canvas) {
        Canvas::AddTo(canvas, kSortingOrder);
        const Vec2 edge = position == AdNetwork::BannerPosition::Bottom ? Pivot::kBottom : Pivot::kTop;
        RectTransform& area = RectTransform::Add(canvas, "btnBanner", {0, 0}, {0, 0}, edge);
        // Anchors at 0 and 1 stretch the strip across the full width, while its y anchors stay on
        // the chosen edge.
        area.anchorMin.x = 0;
        area.anchorMax.x = 1;

        SceneObject& strip = area.object();
        strip.AddComponent<canvas::Image>(kPaper);
        strip.AddComponent<canvas::Button>().onClick.Add(strip, std::move(onTap));
        strip.AddComponent<BannerStrip>(size);
        RectTransform::AddFilling(strip, "label")
            .object()
            .AddComponent<canvas::Text>("Test banner: nothing is advertised", kTextSize, kInk);
    });
    root.KeepAcrossScenes();
    return root;
}

// Turns the height in pixels into canvas units: 150 pixels at a scale factor of 1.5 make 100
// units. It needs a CanvasScaler on the strip or above it.
void BannerStrip::FitScreen() {
    const auto pixels = static_cast<float>(AndroidPlugin::Get().GetBannerHeightInPixel(size_));
    const float pixelsPerUnit = object().GetComponentInParent<CanvasScaler>()->scaleFactor();
    object().GetComponent<RectTransform>()->sizeDelta.y = pixels / pixelsPerUnit;
}

}  // namespace pinloop
