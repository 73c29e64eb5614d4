/*
 * Ties an adapter to one ad of the network: signals are passed to the main thread, and the unit
 * builds requests and remembers which network served the ad.
 */
#include "monetisation/ads/adapters/ad_link.h"

#include <array>

#include "foundation/tasks/task_manager.h"
#include "monetisation/ads/ad_type.h"
#include "platform/core/platform.h"

namespace pinloop {

std::string NameOf(AdStatus status) {
    // Indexed by the enum's value, so a new status needs its name at the same position; `at`
    // throws beyond the end.
    constexpr std::array kNames{"None", "Init", "Loading", "Loaded", "Show", "Hide"};
    return kNames.at(static_cast<size_t>(status));
}

AdLink::AdLink(std::shared_ptr<NetworkAd> ad, NetworkAd::Listener onSignal) : ad_(std::move(ad)) {
    ad_->Subscribe(this, [handle = Guarded(this, std::move(onSignal))](const AdSignal& signal) {
        // The signal is copied, because the handler may run after the network's call has returned.
        TaskManager::ExecuteOnMainThread([handle, signal] { handle(signal); });
    });
}

AdLink::~AdLink() { ad_->Unsubscribe(this); }

AdUnit::AdUnit(std::string networkInConfig, std::string id, std::vector<std::string> placementIds)
    : networkInConfig_(std::move(networkInConfig)),
      id_(std::move(id)),
      placementIds_(std::move(placementIds)) {}

AdRequest AdUnit::NewRequest() const {
    const bool nonPersonalised = Platform::IsEU() && !Platform::IsTargetingAdsAgreed();
    return {.adUnitId = id_, .extras = {{"npa", nonPersonalised ? "1" : "0"}}};
}

void AdUnit::NoteLoaded(const NetworkAd& ad) {
    // Only for orders of the house network is the ad itself asked who served it.
    adapterName_ = networkInConfig_ == AdNetworkId ? ad.MediationAdapterClassName() : networkInConfig_;
    if (adapterName_.empty()) adapterName_ = kUnknownAdapter;
}

}  // namespace pinloop
