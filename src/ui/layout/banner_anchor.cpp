/*
 * Puts each anchor at the bottom of its camera's view, lifted by the banner's height while adverts
 * run and by its own offset. All anchors share one `Anchors` record, which holds the enabled ones
 * and the state of the advert check. Enabling or turning queues a placement for the next frame,
 * while a new screen size places the anchor at once. A change of the banner flag or of the advert
 * status places all the enabled ones.
 */
#include "ui/layout/banner_anchor.h"

#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/tools/zt_tool.h"
#include "ui/orientation/orientation_observer.h"
#include "ui/scene/scene.h"
#include "ui/ui_ads.h"

namespace pinloop {
namespace {

struct Anchors {
    // In the order in which they were enabled.
    std::vector<Ref<BannerAnchor>> enabled;
    bool bannerActive = true;

    bool checkAutomatically = false;
    // The one anchor whose `Update` polls the adverts on behalf of all; null while nobody has
    // taken the task.
    Ref<BannerAnchor> checkInstance;
    float checkPeriod = 1;
    float checkerTick = 0;
    bool previousStatus = false;
};

}  // namespace

bool BannerAnchor::BannerActive() { return State<Anchors>().bannerActive; }

void BannerAnchor::SetBannerActive(bool active) {
    if (std::exchange(State<Anchors>().bannerActive, active) != active) PlaceAll();
}

void BannerAnchor::SetUseCheckBannerAnchorAutomatically(bool use) {
    State<Anchors>().checkAutomatically = use;
}

void BannerAnchor::SetCheckPeriod(float seconds) { State<Anchors>().checkPeriod = seconds; }

void BannerAnchor::UpdatePosition() {
    if (object().activeInHierarchy()) StartRoutine(CoPlaceNextFrame());
}

void BannerAnchor::OnEnable() {
    Anchors& anchors = State<Anchors>();
    if (anchors.checkAutomatically && !anchors.checkInstance) {
        anchors.checkInstance = this;
        // Start from the present status, so that the first poll reacts only to a change since now.
        anchors.previousStatus = UiAds::Get().Running();
    }
    anchors.enabled.emplace_back(this);
    OrientationObserver::onChange().Add(this, [this](ScreenOrientation turned) { UpdatePosition(turned); });
    // Noted here so that the first `Update` does not take the current size for a new one; the
    // queued routine does the first placement.
    placedForScreen_ = Screen::Size();
    UpdatePosition();
}

void BannerAnchor::OnDisable() {
    OrientationObserver::onChange().Remove(this);
    Anchors& anchors = State<Anchors>();
    // Leave the list first, so that the front is another anchor, the one enabled longest, and can
    // take over the polling.
    std::erase(anchors.enabled, this);
    if (anchors.checkInstance == this)
        anchors.checkInstance = anchors.enabled.empty() ? nullptr : anchors.enabled.front();
}

void BannerAnchor::Update() {
    if (std::exchange(placedForScreen_, Screen::Size()) != Screen::Size()) Place();
    if (State<Anchors>().checkInstance == this) PollAds();
}

void BannerAnchor::PlaceAll() {
    for (const Ref<BannerAnchor>& anchor : State<Anchors>().enabled) anchor->Place();
}

void BannerAnchor::PollAds() {
    Anchors& anchors = State<Anchors>();
    anchors.checkerTick += Time::DeltaTime();
    if (anchors.checkerTick < anchors.checkPeriod) return;
    // Subtracting keeps the overshoot: with a period of 1 and a tick of 1.02, 0.02 counts towards
    // the next poll.
    anchors.checkerTick -= anchors.checkPeriod;
    const bool running = UiAds::Get().Running();
    if (std::exchange(anchors.previousStatus, running) != running) PlaceAll();
}

Routine BannerAnchor::CoPlaceNextFrame() {
    co_await NextFrame{};
    Place();
}

void BannerAnchor::Place() {
    const Camera* camera = Scene::FindCameraForObject(object());
    if (!Debugger::Assert(camera, "BannerAnchor.UpdatePosition() Camera is null : Go[" + name() + "]"))
        return;
    UiAds& ads = UiAds::Get();
    const float bannerPixels = ads.Running() ? static_cast<float>(ads.GetBannerHeightInPixel()) : 0;
    Vec3 position = transform().position();
    // Only y changes. With the view's bottom at -10, a banner worth 1.5 and an offset worth 0.5, y
    // becomes -8.
    position.y = camera->worldRect().min.y + ZTTool::ConvertPixelToWorldLength(camera, bannerPixels) +
                 ZTTool::ConvertMillimeterToWorldLength(camera, offsetMilli);
    transform().SetPosition(position);
}

}  // namespace pinloop
