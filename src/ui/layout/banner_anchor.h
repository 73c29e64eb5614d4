// Keeps its object on the bottom edge of its member's view, above the banner advert while adverts run.
#pragma once

#include "engine/core/math.h"
#include "engine/render/screen.h"
#include "engine/scene/component.h"

namespace pinloop {

class BannerAnchor final : public Component {
public:
    explicit BannerAnchor(float liftInMillimeters = 0) : offsetMilli(liftInMillimeters) {}

    static bool BannerActive();
    // A change places every anchor again, at once.
    static void SetBannerActive(bool active);
    // While this is on, one enabled anchor watches the ad manager start and stop.
    static void SetUseCheckBannerAnchorAutomatically(bool use);
    static void SetCheckPeriod(float seconds);

    // Places this anchor on the next frame.
    void UpdatePosition();
    // The place follows the camera's view, whichever way the screen has turned.
    void UpdatePosition(ScreenOrientation) { UpdatePosition(); }

    float offsetMilli;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void PlaceAll();
    static void PollAds();
    Routine CoPlaceNextFrame();
    void Place();

    Vec2 placedForScreen_{0, 0};
};

}  // namespace pinloop
