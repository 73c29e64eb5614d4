// Follows the screen between portrait and landscape, and honours the device's rotation lock.
#pragma once

#include "engine/core/event.h"
#include "engine/render/screen.h"
#include "engine/scene/component.h"

namespace pinloop {

class OrientationObserver final : public Component {
public:
    // The main camera's design resolution in portrait; landscape turns it on its side.
    static constexpr Vec2 kPortraitDesign{640, 960};

    static void Describe(TypeInfo& type);

    explicit OrientationObserver(Vec2 portraitDesign = kPortraitDesign) : portraitDesign_(portraitDesign) {}

    // Portrait or LandscapeLeft from the observer's first frame on. It changes before the screen has turned.
    static ScreenOrientation Orientation();
    // By the screen's own setting, and for `IsPortrate` also while the device's rotation is locked.
    static bool IsScreenPortrait();
    static bool IsPortrate();
    // Stops or allows auto-rotation. The device's own lock cannot be lifted.
    static void OrientationLock(bool isLock);
    // Turns the main camera's design resolution.
    static void UpdateCamResolution(ScreenOrientation ori);
    // Raised once the screen has turned; the scene manager's members then get "OnOrientationChanged".
    static Event<ScreenOrientation>& onChange();

private:
    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool) override { FollowDeviceLock(); }

    void FollowDeviceLock();
    void SetOrientation(ScreenOrientation orientation);
    Routine CoAnnounceWhenTurned(ScreenOrientation target);

    Vec2 portraitDesign_;
};

}  // namespace pinloop
