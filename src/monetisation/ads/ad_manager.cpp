/*
 * Creates the ad adapters from the configuration, decides when an ad may appear and tracks what
 * was shown. `Awake` has to come first: it stores the configuration, creates an adapter for each
 * format with a used order and starts loading the video. `Run` then narrows the formats by mode
 * and starts the banner and the interstitial. A full-screen ad passes a check, then
 * `BeginFullScreenAd`, then the adapter, and ends in the close callback, which updates the time
 * that later interstitial checks read. A refused request still answers its caller, one frame
 * later.
 */
#include "monetisation/ads/ad_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/text.h"
#include "engine/render/gui.h"
#include "engine/render/screen.h"
#include "engine/runtime/application.h"
#include "engine/runtime/state.h"
#include "engine/runtime/time.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/tasks/task_manager.h"
#include "platform/core/context.h"
#include "platform/core/platform.h"
#include "platform/core/platform_context.h"
#include "platform/core/profile.h"
#include "platform/native/native_interface.h"
#include "services/ads/ad_network.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

constexpr Color kBackdropColor = Colors::kBlack.WithAlpha(0.7f);
// Between the banner and the game, in pixels of a screen of the baseline density.
constexpr float kBannerMargin = 3;
constexpr float kBaselineDpi = 160;

// Empty until `Awake` fills it, and also when no configuration could be read. It lives outside the
// component so that the static methods can reach it.
struct LoadedConfiguration {
    std::optional<Configuration> config;
};

}  // namespace

void AdManager::Describe(TypeInfo& type) {
    type.Property("Running", &AdManager::Running)
        .Property("ImpressionCount", &AdManager::ImpressionCount, &AdManager::SetImpressionCount)
        .Property("LastDisplayTime", &AdManager::LastDisplayTime, &AdManager::SetLastDisplayTime)
        .Property("VideoAdShown", &AdManager::VideoAdShown, &AdManager::SetVideoAdShown)
        .Property("InterstitialAdShown", &AdManager::InterstitialAdShown)
        .Method("Stop", &AdManager::Stop)
        .Method("IsPossibleToShowVideo", &AdManager::IsPossibleToShowVideo)
        .Method("SkipInterstitialOnce", &AdManager::SkipInterstitialOnce)
        .Method("ShowBanner", &AdManager::ShowBanner)
        .Method("HideBanner", &AdManager::HideBanner)
        .Method("BannerReload", &AdManager::BannerReload)
        .Static("GetBannerHeightInPixel", &GetBannerHeightInPixel)
        .Static("GetFirstPrimaryKey", &GetFirstPrimaryKey);
}

// Points into the stored value, which another `Awake` assigns anew, so callers should fetch it
// again and not keep it.
const Configuration* AdManager::Config() {
    const std::optional<Configuration>& config = State<LoadedConfiguration>().config;
    return config ? &*config : nullptr;
}

int AdManager::GetBannerHeightInPixel() {
    if (Application::Device().platform == RuntimePlatform::IPhone) return 0;
    // The margin grows with the density: at 480 dpi it is 480 / 160 * 3 = 9 pixels.
    return NativeInterface::GetBannerHeightInPixel(AdSize::SmartBanner) +
           static_cast<int>(NativeInterface::ScreenDPI() / kBaselineDpi * kBannerMargin);
}

// Takes the first used order of whatever format, and gives an empty string when there is none.
std::string AdManager::GetFirstPrimaryKey() {
    if (!Config()) return {};
    const auto used = std::ranges::find_if(Config()->order, &Order::IsUsed);
    return used == Config()->order.end() ? "" : used->primaryKey;
}

void AdManager::Awake() {
    Context::SetAdManager(this);
    State<LoadedConfiguration>().config = Configuration::GetConfig();
    if (!Debugger::Assert(Config() != nullptr, "AdManager.Awake configuration is null")) return;

    AdNetwork::Get().Initialize([](const std::string& status) {
        // The status is captured by value, because the task may run after the network's string is
        // gone.
        TaskManager::ExecuteOnMainThread(
            [status] { Debugger::Log("AdManager: the ad network is " + status); });
    });
    // When two used orders share a format, the later one replaces the adapter of the earlier.
    for (const Order& order : Config()->order) {
        if (order.IsUsed()) CreateAdapter(order);
    }
    // Videos start loading here and not in `Run`, so one can be ready before any mode is chosen.
    if (useVideo_) RunVideoAds();
}

void AdManager::CreateAdapter(const Order& order) {
    const std::vector<std::string> placements = order.placementID.value_or(std::vector<std::string>());
    switch (order.adType) {
        case AdType::INTERSTITIAL:
            useInterstitial_ = true;
            interstitial_ = Interstitial::Create(order.adNetwork, order.primaryKey, placements);
            break;
        case AdType::VIDEO:
            useVideo_ = true;
            video_ = Video::Create(order.adNetwork, order.primaryKey, placements);
            break;
        case AdType::BANNER:
            useBanner_ = true;
            // Placements do not apply to banners. The position has to stay at the bottom, where
            // `OnGUI` draws the backdrop.
            banner_ = Banner::Create(order.adNetwork, order.primaryKey, /*onBottom=*/true);
            break;
        case AdType::NONE: break;
    }
}

void AdManager::OnGUI(Gui& gui) {
    if (!running_ || !banner_ || !banner_->IsVisible()) return;
    // Asking for the height writes a log line, so it is asked only when the window has been resized.
    if (backdrop_.max != Screen::Size()) {
        // The far corner is the screen size itself, so the comparison above holds on the next
        // frame. With a height of 1920 and a banner of 150 pixels, the strip runs from 1770 to
        // 1920.
        backdrop_ = {{0, Screen::Height() - GetBannerHeightInPixel()}, Screen::Size()};
    }
    gui.Draw(backdrop_, nullptr, kBackdropColor);
}

void AdManager::Run(int mode) {
    Debugger::Log("AdManager.Run");
    // Returns before `running_` is set, so interstitials stay refused. Videos do not depend on
    // that flag and can still be shown.
    if (Profile::IsBigMouth()) return Debugger::Log("AdManager.Run - Stop because user is BigMouth.");
    if (running_) return Debugger::Log("AdManager.Run Already Running!!");
    running_ = true;
    Debugger::Assert(Config() != nullptr, "AdManager.Run configuration is null");

    Debugger::Log(fmt::format("AdManager.Run - Mode : {} Ads Type", mode));
    // Another mode overwrites all three flags with its bits: 17 is 1 + 16, so the banner and the
    // interstitial are on and the video is off. A flag may thus be set for a format without an
    // adapter, which is why the pointers are tested too.
    if (mode != AdManagerMode::All) {
        useInterstitial_ = mode & AdManagerMode::Interstitial;
        useVideo_ = mode & AdManagerMode::Video;
        useBanner_ = mode & AdManagerMode::Banner;
    }
    Debugger::Log("AdManager.Run use Video : " + BoolText(useVideo_) +
                  ", Interstiial : " + BoolText(useInterstitial_) + ", Banner : " + BoolText(useBanner_));

    // The video has been loading since `Awake`, so a mode without videos has to end it here.
    if (!useVideo_ && video_) video_->Destroy();
    if (useBanner_ && banner_) RunBannerAds();
    if (useInterstitial_ && interstitial_) RunInterstitialAds();
}

void AdManager::RunVideoAds() {
    Debugger::Log("AdManager.RunVideoAds");
    if (video_->IsLoadable()) video_->Load();
}

void AdManager::RunBannerAds() {
    Debugger::Log("AdManager.RunBannerAds");
    // Creates the network's banner, without which `IsLoadable` is false and nothing would be
    // requested.
    banner_->Initialize();
    if (!banner_->IsLoadable()) return;
    banner_->Load([this](bool success) {
        Debugger::Log("BannerInst.Load::Callback from AdManager.RunBannerAds::success:" + BoolText(success) +
                      ",BannerInst.IsLoaded:" + BoolText(banner_->IsLoaded()) +
                      ", BannerInst.IsHidden:" + BoolText(banner_->IsHidden()));
        // The adapter keeps this callback and calls it again on each refresh. A hidden banner
        // still counts as loaded, so without the last test a refresh would bring it back on
        // screen.
        if (success && banner_->IsLoaded() && !banner_->IsHidden()) banner_->Show();
    });
}

void AdManager::RunInterstitialAds() {
    Debugger::Log("AdManager.RunInterstitialAds");
    if (interstitial_->IsLoadable()) interstitial_->Load();
}

// The adapter objects are kept, and clearing `running_` lets a later `Run` start them again.
void AdManager::Stop() {
    Debugger::Log("AdManager.Stop");
    if (!running_) return Debugger::LogWarning("AdManager.Stop AdManager is not running..");
    if (useBanner_ && banner_) banner_->Destroy();
    if (useInterstitial_ && interstitial_) interstitial_->Destroy();
    running_ = false;
}

bool AdManager::IsPossibleToShowVideo() const {
    if (!Debugger::Assert(Config() != nullptr, "AdManager.IsPossibleToShowVideo configuration is null"))
        return false;
    if (!video_) Debugger::Log("AdManager.IsPossibleToShowVideo video instance is null");
    return video_ && video_->IsLoaded();
}

void AdManager::ShowVideo(const std::string& zone, AdCallback onClose) {
    // Answering on the next frame means the caller is not called back from inside its own call.
    if (!IsPossibleToShowVideo()) return CallbackNextFrame(std::move(onClose), false);
    // The argument is evaluated before the call, so the scene is locked and `OnPrevShow` raised
    // before the ad is asked to appear.
    video_->Show(zone, BeginFullScreenAd(Video::kAdType, std::move(onClose)));
}

bool AdManager::IsPossibleToShowInterstitial(std::string_view zone, bool isEnter) {
    if (!running_) {
        Debugger::LogWarning("AdManager.IsPossibleToShowInterstitial Running is false");
        return false;
    }
    // Read and cleared in one step, even if a later test refuses the ad anyway. It comes after the
    // running test, so a stopped manager does not use up the skip.
    if (std::exchange(skipInterstitial_, false)) {
        Debugger::Log("Flag skipInterstitial is true.");
        return false;
    }
    if (!interstitial_) {
        Debugger::Log("AdManager.IsPossibleToShowInterstitial interstitial instance is null");
        return false;
    }
    return Debugger::Assert(Config() != nullptr,
                            "AdManager.IsPossibleToShowInterstitial configuration is null") &&
           IsTimeToShow(zone, isEnter) && interstitial_->IsLoaded();
}

// Closing a video also moves `lastDisplayTime_`, so a video puts off the next interstitial as
// well.
const InterstitialZone* AdManager::IsTimeToShow(std::string_view zone, bool isEnter) const {
    const double now = Time::RealTime();
    if (timeOfEndSkip_ > now || !Config()) return nullptr;
    const InterstitialZone* rule = Config()->GetZoneByCondition(zone, isEnter);
    // A zone without a rule returns null here, with no log line. The interval must be strictly
    // exceeded: with a last display at 100 and an interval of 60, time 160 is still refused, and
    // at 150 the log gives 10 seconds to wait.
    if (!rule || now - lastDisplayTime_ > rule->Interval) return rule;

    Debugger::Log(fmt::format("AdManager.IsIntervalPassed fail. {} Wait for more {:g} seconds", zone,
                              lastDisplayTime_ + rule->Interval - now));
    return nullptr;
}

void AdManager::ShowInterstitial(const std::string& zone, bool isEnter, AdCallback onClose) {
    if (!IsPossibleToShowInterstitial(zone, isEnter)) return CallbackNextFrame(std::move(onClose), false);
    // Cleared only once the interstitial has passed the checks, so a refused request leaves the
    // flag alone.
    videoAdShown_ = false;
    const auto onOpened = [this] {
        OnShown.Raise(Interstitial::kAdType);
        interAdShown_ = true;
    };
    interstitial_->Show(zone, onOpened, BeginFullScreenAd(Interstitial::kAdType, std::move(onClose)));
}

// Everything before the return happens at once, and the returned callback does the rest when the
// ad closes.
AdCallback AdManager::BeginFullScreenAd(AdType type, AdCallback onClose) {
    OnPrevShow.Raise(type);
    if (Scene::CurrentScene()) Scene::Lock(Context::ZTPlatform()->appDisplayName);
    return Guarded(this, [this, type, onClose = std::move(onClose)](bool result) {
        // The order matters to listeners. The scene is unlocked before `onClose` runs, `onClose`
        // still sees the old count and time, and `OnClosed` handlers see the new ones. The
        // interval therefore counts from the closing of an ad, not its opening.
        Scene::Unlock();
        Platform::SafeCallback(onClose, result);
        SetImpressionCount(impressionCount_ + 1);
        SetLastDisplayTime(Time::RealTime());
        OnClosed.Raise(type);
    });
}

void AdManager::CallbackNextFrame(AdCallback callback, bool value) {
    // An empty callback is dropped here, so callers may pass none.
    if (callback) TaskManager::DoNextFrame(std::bind_front(std::move(callback), value));
}

// Replaces the earlier deadline and does not add to it: 30 seconds asked at time 100 end at 130,
// but 5 more asked at 110 end the skip at 115. Zero lifts it.
void AdManager::SkipInterstitial(float seconds) {
    Debugger::Log(fmt::format("AdManager.SkipInterstitialForSeconds : {}", seconds));
    timeOfEndSkip_ = Time::RealTime() + seconds;
}

void AdManager::SetImpressionCount(int count) {
    impressionCount_ = count;
    Debugger::Log(fmt::format("AdManager.ImpressionCount : {}", count));
}

void AdManager::SetLastDisplayTime(double time) {
    lastDisplayTime_ = time;
    Debugger::Log(fmt::format("AdManager.LastDisplayTime : {:g}", time));
}

void AdManager::ShowBanner() {
    Debugger::Log("AdManager.ShowBanner");
    if (!banner_) return Debugger::Log("AdManager.ShowBanner : Banner Instance is null");
    // Nothing is queued here; a banner that is still loading is shown by the callback set in
    // `RunBannerAds`.
    if (!banner_->IsLoaded()) return Debugger::Log("AdManager.ShowBanner : The banner hasn't loaded yet!");
    banner_->Show();
}

void AdManager::HideBanner() {
    Debugger::Log("AdManager.HideBanner");
    if (!banner_) return Debugger::Log("AdManager.HideBanner : Banner Instance is null");
    banner_->Hide();
}

void AdManager::BannerReload() {
    if (banner_) banner_->Reload();
}

void AdManager::SetAdsMuted(bool muted) {
    AdNetwork::Get().SetApplicationVolume(muted ? 0 : 1);
    AdNetwork::Get().SetApplicationMuted(muted);
}

}  // namespace pinloop
