/*
 * Plays rewarded videos over one link that is kept from load to load. Initialize makes the link,
 * Load requests a video through it, and OnSignal sorts the answers: during a showing they go to
 * OnSignalWhileShowing, otherwise only load results count. The Closed signal ends the showing,
 * starts the next load and tells the caller whether the reward was earned. Destroy drops the link,
 * and the next accepted Load makes it again.
 */
#include "monetisation/ads/adapters/ad_network_video_impl.h"

#include "engine/audio/audio_source.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/tasks/task_manager.h"
#include "monetisation/ads/ad_manager.h"
#include "platform/core/context.h"
#include "platform/core/platform.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

void LogVideo(const std::string& text) { Debugger::Log("AdNetworkVideoImpl] Video." + text); }

}  // namespace

AdNetworkVideoImpl::AdNetworkVideoImpl(std::string network, std::string adUnitId,
                                       std::vector<std::string> placementIds)
    : unit_(std::move(network), std::move(adUnitId), std::move(placementIds)) {}

void AdNetworkVideoImpl::Initialize() {
    LogVideo("Initialize");
    // A repeated call keeps the existing link but still sets the status back to Init.
    if (!link_) {
        link_ = std::make_unique<AdLink>(AdNetwork::Get().RewardedVideo(),
                                         [this](const AdSignal& signal) { OnSignal(signal); });
    }
    status_ = AdStatus::Init;
}

void AdNetworkVideoImpl::Load(AdCallback onLoad) {
    LogVideo("Load, status : " + NameOf(status_));
    // A refused load answers false at once through the callback just given, and the stored one is
    // left alone.
    if (!IsLoadable()) return Platform::SafeCallback(onLoad, false);
    if (!link_) Initialize();
    if (onLoad) admanagerCallback.OnAdLoad = std::move(onLoad);
    link_->ad().Load(unit_.NewRequest());
}

void AdNetworkVideoImpl::Show(const std::string& zone, AdCallback onClosed) {
    LogVideo("Show : " + zone);
    const FullScreenShowing showing(kAdType, zone, networkAdapterName());
    if (IsLoaded() && !IsAvailable()) {
        // The network's one video has expired, or another adapter has shown it. No close would ever come.
        status_ = AdStatus::Init;
        Load();
    }
    // Also catches the expired case above, as Load leaves the status at Init until a Loaded signal
    // arrives. The caller then gets false and the request is reported as a failed show.
    if (!IsLoaded()) {
        Platform::SafeCallback(onClosed, false);
        return showing.impression.ReportFailedShow();
    }
    // From here OnSignal sends everything to OnSignalWhileShowing, so this has to come before the
    // ad's own Show.
    showing_ = showing;
    status_ = AdStatus::Show;
    admanagerCallback.OnRewarded = std::move(onClosed);
    // The showing noted the sound state when it was built, before this pause, so RestoreAudio can
    // bring that state back.
    Audio::SetPaused(true);
    if (const auto manager = Context::AdManager()) manager->SetVideoAdShown(true);
    link_->ad().Show();
}

void AdNetworkVideoImpl::Destroy() {
    LogVideo("Destroy");
    if (!link_) return LogVideo("Destroy : the video instance is missing");
    if (showing_)
        std::exchange(showing_, std::nullopt)->Abandon(std::exchange(admanagerCallback.OnRewarded, nullptr));
    link_.reset();
    status_ = AdStatus::Init;
}

void AdNetworkVideoImpl::OnSignal(const AdSignal& signal) {
    if (showing_) return OnSignalWhileShowing(signal.kind);
    if (signal.kind == AdSignal::Kind::Loaded) return OnLoaded();
    if (signal.kind == AdSignal::Kind::FailedToLoad) return OnFailedToLoad(signal.message);
}

void AdNetworkVideoImpl::OnLoaded() {
    status_ = AdStatus::Loaded;
    unit_.NoteLoaded(link_->ad());
    LogVideo("Loaded : " + networkAdapterName());
    Platform::SafeCallback(admanagerCallback.OnAdLoad, true);
}

void AdNetworkVideoImpl::OnFailedToLoad(const std::string& message) {
    LogVideo("FailedToLoad : " + message);
    // No status reset is needed before the retry, since Load does not move the status away from
    // Init.
    TaskManager::DoSecondsAfter(Guarded(*link_, [this] { Load(); }), kAdRetrySeconds);
    Platform::SafeCallback(admanagerCallback.OnAdLoad, false);
}

void AdNetworkVideoImpl::OnSignalWhileShowing(AdSignal::Kind kind) {
    switch (kind) {
        case AdSignal::Kind::Opening:
            LogVideo("Opening");
            showing_->ReportOpened();
            Platform::SetRecoverPoint("rewardvideoads");
            break;
        case AdSignal::Kind::LeavingApplication:
            LogVideo("LeavingApplication");
            showing_->impression.clicked = true;
            break;
        case AdSignal::Kind::Rewarded:
            LogVideo("Rewarded");
            // Only remembers the reward. The caller hears of it in OnClosed, so a video closed
            // before this signal answers false.
            showing_->impression.paidOut = true;
            break;
        case AdSignal::Kind::Completed: LogVideo("Completed"); break;
        case AdSignal::Kind::Closed: OnClosed(); break;
        case AdSignal::Kind::Loaded:
        case AdSignal::Kind::FailedToLoad: break;
    }
}

void AdNetworkVideoImpl::OnClosed() {
    LogVideo("Closed");
    // Has to be emptied before Load: while showing_ holds a value, OnSignal discards the Loaded
    // signal of the next video.
    const FullScreenShowing showing = *std::exchange(showing_, std::nullopt);
    showing.impression.ReportClosed();
    Scene::Unlock();
    // Load goes ahead only from a loadable status, so Show must be left before it is called.
    status_ = AdStatus::Init;
    showing.RestoreAudio();
    Load();
    Platform::SafeCallback(std::exchange(admanagerCallback.OnRewarded, nullptr), showing.impression.paidOut);
}

}  // namespace pinloop
