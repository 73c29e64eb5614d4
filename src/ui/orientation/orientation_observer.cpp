/*
 * Keeps one orientation value, shared through static state, in step with the screen's settings.
 * Each frame `Update` reduces those settings to portrait or landscape; a change turns the camera's
 * design resolution at once and starts a routine that announces it when the screen's width and
 * height agree. The device's rotation lock, read in `Awake` and on focus changes, stops
 * auto-rotation and makes the answer portrait.
 */
#include "ui/orientation/orientation_observer.h"

#include "engine/render/camera.h"
#include "engine/runtime/state.h"
#include "foundation/diagnostics/debugger.h"
#include "services/rotation/rotation_lock.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

using enum ScreenOrientation;

struct Observed {
    ScreenOrientation orientation = Unknown;
    bool androidLock = false;
    Vec2 portraitDesign = OrientationObserver::kPortraitDesign;
    Event<ScreenOrientation> onChange;
};

bool HasTurnedTo(ScreenOrientation target) {
    return target == Portrait ? Screen::Width() < Screen::Height() : Screen::Height() < Screen::Width();
}

}  // namespace

void OrientationObserver::Describe(TypeInfo& type) { type.Static("IsPortrate", &IsPortrate); }

ScreenOrientation OrientationObserver::Orientation() { return State<Observed>().orientation; }

Event<ScreenOrientation>& OrientationObserver::onChange() { return State<Observed>().onChange; }

bool OrientationObserver::IsPortrate() { return State<Observed>().androidLock || IsScreenPortrait(); }

bool OrientationObserver::IsScreenPortrait() {
    switch (Screen::Orientation()) {
        case LandscapeLeft:
        case LandscapeRight: return false;
        case AutoRotation:
            // Under auto-rotation the permitted sides decide, not how the device is held: one
            // landscape side allowed is enough for false.
            return !Screen::AutoRotatesTo(LandscapeLeft) && !Screen::AutoRotatesTo(LandscapeRight);
        default: return true;
    }
}

void OrientationObserver::OrientationLock(bool isLock) {
    if (State<Observed>().androidLock && !isLock) return;
    for (const ScreenOrientation side : {Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight}) {
        Screen::SetAutoRotatesTo(side, !isLock);
    }
    if (!isLock) Screen::SetOrientation(AutoRotation);
}

void OrientationObserver::UpdateCamResolution(ScreenOrientation ori) {
    Camera* main = Camera::Main();
    Debugger::Assert(main, "OrientationObserver.UpdateCamResolution : There is no main camera.");
    auto* camera = dynamic_cast<SpriteCamera*>(main);
    if (!camera) return;
    // A camera that inherits its settings passes the change on to its source.
    if (camera->inheritFrom) camera = camera->inheritFrom.get();
    const Vec2 portrait = State<Observed>().portraitDesign;
    // 640 by 960 becomes 960 by 640 in landscape; a value such as AutoRotation, which `Awake` may
    // pass in, leaves the resolution alone.
    if (ori == Portrait) camera->nativeResolution = portrait;
    if (ori == LandscapeLeft) camera->nativeResolution = {portrait.y, portrait.x};
}

void OrientationObserver::Awake() {
    State<Observed>().portraitDesign = portraitDesign_;
    State<Observed>().orientation = Screen::Orientation();
    UpdateCamResolution(Orientation());
    FollowDeviceLock();
}

void OrientationObserver::Update() { SetOrientation(IsPortrate() ? Portrait : LandscapeLeft); }

void OrientationObserver::FollowDeviceLock() {
    const std::optional<bool> locked = RotationLock::Get().isRotationLock();
    if (!locked) return Debugger::LogError("OrientationObserver : The rotation lock could not be read.");
    // The flag changes before `OrientationLock` runs, which refuses to unlock while it is still
    // set. An unchanged lock ends here, so a lock set through `OrientationLock` survives a mere
    // focus change.
    if (std::exchange(State<Observed>().androidLock, *locked) == *locked) return;
    OrientationLock(*locked);
    if (*locked && Orientation() != Portrait) {
        Screen::SetOrientation(Portrait);
        SetOrientation(Portrait);
    }
}

void OrientationObserver::SetOrientation(ScreenOrientation orientation) {
    // `Update` comes here every frame, so without this test each frame would start another
    // routine.
    if (std::exchange(State<Observed>().orientation, orientation) == orientation) return;
    UpdateCamResolution(orientation);
    StartRoutine(CoAnnounceWhenTurned(orientation));
}

Routine OrientationObserver::CoAnnounceWhenTurned(ScreenOrientation target) {
    while (!HasTurnedTo(target)) co_await NextFrame{};
    co_await NextFrame{};
    onChange().Raise(target);
    Scene::SendMessage<IHandlerBase>("OnOrientationChanged", target, Receiver::Optional);
}

}  // namespace pinloop
