/*
 * Drives one banner of the ad network through a status that the rest of the class tests.
 * `Initialize` creates the link, `Load` sends the request, and the network's signals come back
 * through `OnSignal`, which moves the status on or reports the click. After loading, the banner
 * switches between shown and hidden until `Destroy` drops the link. `Initialize` is then needed
 * before another load.
 */
#include "monetisation/ads/adapters/ad_network_banner_impl.h"

#include "foundation/diagnostics/debugger.h"
#include "monetisation/ads/adapters/impression.h"
#include "platform/core/platform.h"
#include "platform/native/native_interface.h"

namespace pinloop {
namespace {

void LogBanner(const std::string& text) { Debugger::Log("AdNetworkBannerImpl] Banner." + text); }

}  // namespace

AdNetworkBannerImpl::AdNetworkBannerImpl(std::string network, std::string adUnitId, bool onBottom)
    : unit_(std::move(network), std::move(adUnitId)) {
    bannerOnBottom = onBottom;
}

void AdNetworkBannerImpl::Initialize() {
    // An existing link is reused, so a repeated call only resets the status.
    if (!link_) {
        const auto position =
            bannerOnBottom ? AdNetwork::BannerPosition::Bottom : AdNetwork::BannerPosition::Top;
        link_ = std::make_unique<AdLink>(AdNetwork::Get().CreateBanner(AdSize::SmartBanner, position),
                                         [this](const AdSignal& signal) { OnSignal(signal); });
    }
    status_ = AdStatus::None;
}

void AdNetworkBannerImpl::Load(AdCallback onLoad) {
    if (!Debugger::Assert(link_ != nullptr)) return LogBanner("Load : the banner instance is missing");
    // Replaced only by a real callback, so the plain `Load()` in `Reload` keeps the earlier
    // listener.
    if (onLoad) admanagerCallback.OnAdLoad = std::move(onLoad);
    // Set before the request, so that it cannot overwrite the status of an answer.
    SetStatus(AdStatus::Loading);
    link_->ad().Load(unit_.NewRequest());
}

// Starts again from a new link, which also forgets that the banner was hidden.
void AdNetworkBannerImpl::Reload() {
    if (!link_) return LogBanner("Reload : the banner instance is missing");
    Destroy();
    Initialize();
    Load();
}

void AdNetworkBannerImpl::Show() {
    if (!Debugger::Assert(link_ != nullptr) || !IsLoaded()) return;
    link_->ad().Show();
    SetStatus(AdStatus::Show);
}

void AdNetworkBannerImpl::Hide() {
    if (!IsVisible()) return;
    link_->ad().Hide();
    SetStatus(AdStatus::Hide);
}

void AdNetworkBannerImpl::Destroy() {
    LogBanner("Destroy");
    if (!link_) return;
    // Has to come before the link is dropped, since hiding needs the network's ad.
    Hide();
    link_.reset();
    status_ = AdStatus::Init;
}

int AdNetworkBannerImpl::GetBannerHeightInPixel() const {
    return NativeInterface::GetBannerHeightInPixel(AdSize::SmartBanner);
}

void AdNetworkBannerImpl::OnSignal(const AdSignal& signal) {
    if (signal.kind == AdSignal::Kind::Loaded) return OnLoaded();
    if (signal.kind != AdSignal::Kind::FailedToLoad) return OnClickThrough(signal);
    LogBanner("FailedToLoad : " + signal.message);
    // The status is left alone. After a failed first load it stays at `Loading`, so `IsLoadable`
    // is false until `Reload` resets it.
    Platform::SafeCallback(admanagerCallback.OnAdLoad, false);
}

void AdNetworkBannerImpl::OnLoaded() {
    // Comes first, because the log line below reads the adapter name it stores.
    unit_.NoteLoaded(link_->ad());
    // The network refreshes a banner by itself, which must not change whether it is shown.
    if (!IsLoaded()) SetStatus(AdStatus::Loaded);
    LogBanner("Loaded : " + networkAdapterName());
    Platform::SafeCallback(admanagerCallback.OnAdLoad, true);
}

void AdNetworkBannerImpl::OnClickThrough(const AdSignal& signal) {
    Debugger::Assert(signal.sender == &link_->ad(), "sender not match");
    const Impression impression{kAdType, "banner", networkAdapterName()};
    if (signal.kind == AdSignal::Kind::Opening) {
        LogBanner("Opening");
    } else if (signal.kind == AdSignal::Kind::LeavingApplication) {
        LogBanner("LeavingApplication");
        impression.ReportOpened(0);
        Platform::SetRecoverPoint("click");
    } else if (signal.kind == AdSignal::Kind::Closed) {
        LogBanner("Closed");
        impression.ReportBannerClosed();
    }
}

void AdNetworkBannerImpl::SetStatus(AdStatus status) {
    status_ = status;
    LogBanner("Status : " + NameOf(status));
}

}  // namespace pinloop
