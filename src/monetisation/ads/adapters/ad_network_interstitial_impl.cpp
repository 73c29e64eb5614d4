/*
 * Runs one interstitial at a time through load, show and close, driven by the signals that reach
 * OnSignal. Load makes a fresh ad and link, the Loaded signal makes the ad showable, and after
 * Show the Opening and Closed signals carry the showing on. A close destroys the ad and loads the
 * next one, and a failed load is tried again after a delay. status_ decides whether a load may
 * start, while showing_ holds the current showing until it closes or is destroyed.
 */
#include "monetisation/ads/adapters/ad_network_interstitial_impl.h"

#include "engine/audio/audio_source.h"
#include "engine/core/text.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/tasks/task_manager.h"
#include "platform/core/platform.h"

namespace pinloop {
namespace {

constexpr const char* kLogPrefix = "AdNetworkInterstitialImpl] Interstitial.";

void LogInterstitial(const std::string& text) { Debugger::Log(kLogPrefix + text); }

}  // namespace

AdNetworkInterstitialImpl::AdNetworkInterstitialImpl(std::string adUnitId,
                                                     std::vector<std::string> placementIds)
    : unit_(std::string(AdNetworkId), std::move(adUnitId), std::move(placementIds)) {}

void AdNetworkInterstitialImpl::Initialize() { LogInterstitial("Initialize"); }

void AdNetworkInterstitialImpl::Load(AdCallback onLoad) {
    // A refused load neither stores nor calls onLoad.
    if (!IsLoadable())
        return Debugger::LogWarning(kLogPrefix + ("Load refused, status : " + NameOf(status_)));
    status_ = AdStatus::Loading;
    // An empty onLoad keeps the earlier callback, so the reloads after a close or a failure still
    // report to the last caller that gave one.
    if (onLoad) admanagerCallback.OnAdLoad = std::move(onLoad);
    link_ = std::make_unique<AdLink>(AdNetwork::Get().CreateInterstitial(),
                                     [this](const AdSignal& signal) { OnSignal(signal); });
    link_->ad().Load(unit_.NewRequest());
}

void AdNetworkInterstitialImpl::Show(const std::string& zone, Action onShown, AdCallback onClosed) {
    // The first assertion short-circuits the second, so a null link is not followed.
    const bool ready = Debugger::Assert(link_ != nullptr) && Debugger::Assert(link_->ad().IsLoaded());
    // Built even when no ad is ready, because its constructor reports the request and notes the
    // sound state that Abandon restores.
    const FullScreenShowing showing(kAdType, zone, networkAdapterName());
    LogInterstitial("Show : " + unit_.networkInConfig() + ", " + networkAdapterName());
    if (!ready) {
        showing.Abandon(std::move(onClosed));
        showing.impression.ReportFailedShow();
        // An ad that has expired would otherwise block every later one.
        if (IsLoaded()) {
            Destroy();
            Load();
        }
        return;
    }
    // Must be set before the ad is shown: OnSignal drops Opening, LeavingApplication and Closed
    // while showing_ is empty.
    showing_ = showing;
    status_ = AdStatus::Show;
    admanagerCallback.OnAdShown = std::move(onShown);
    admanagerCallback.OnAdClosed = std::move(onClosed);
    link_->ad().Show();
}

void AdNetworkInterstitialImpl::Destroy() {
    LogInterstitial("Destroy");
    // Only a showing cut short gets here with a value; OnClosed has already emptied showing_
    // before it calls Destroy.
    if (showing_)
        std::exchange(showing_, std::nullopt)->Abandon(std::exchange(admanagerCallback.OnAdClosed, nullptr));
    link_.reset();
    status_ = AdStatus::Init;
}

void AdNetworkInterstitialImpl::OnSignal(const AdSignal& signal) {
    if (signal.kind == AdSignal::Kind::Loaded) return OnLoaded();
    if (signal.kind == AdSignal::Kind::FailedToLoad) return OnFailedToLoad(signal.message);
    if (!showing_) return;
    if (signal.kind == AdSignal::Kind::Opening) return OnOpening();
    if (signal.kind == AdSignal::Kind::Closed) return OnClosed();
    if (signal.kind == AdSignal::Kind::LeavingApplication) {
        LogInterstitial("LeavingApplication");
        showing_->impression.clicked = true;
    }
}

void AdNetworkInterstitialImpl::OnLoaded() {
    unit_.NoteLoaded(link_->ad());
    // Before the callback, which may show the ad.
    status_ = AdStatus::Loaded;
    LogInterstitial("Loaded : " + networkAdapterName());
    Platform::SafeCallback(admanagerCallback.OnAdLoad, true);
}

void AdNetworkInterstitialImpl::OnFailedToLoad(const std::string& message) {
    Destroy();
    LogInterstitial("FailedToLoad : " + message);
    // Destroy has set the status to Init, but another load may start during the wait, so the retry
    // checks again.
    const auto retry = [this] {
        if (IsLoadable()) Load();
    };
    TaskManager::DoSecondsAfter(Guarded(this, retry), kAdRetrySeconds);
    Platform::SafeCallback(admanagerCallback.OnAdLoad, false);
}

void AdNetworkInterstitialImpl::OnOpening() {
    LogInterstitial("Opening");
    showing_->ReportOpened();
    Audio::SetPaused(true);
    Platform::SafeCallback(admanagerCallback.OnAdShown);
}

void AdNetworkInterstitialImpl::OnClosed() {
    // Taking the showing out first keeps Destroy from abandoning it, which would answer the caller
    // false and use up OnAdClosed before the real answer below.
    const FullScreenShowing showing = *std::exchange(showing_, std::nullopt);
    LogInterstitial("Close clicked : " + BoolText(showing.impression.clicked));
    showing.impression.ReportClosed();
    showing.RestoreAudio();
    Destroy();
    Load();
    Platform::SafeCallback(std::exchange(admanagerCallback.OnAdClosed, nullptr), showing.impression.clicked);
}

}  // namespace pinloop
