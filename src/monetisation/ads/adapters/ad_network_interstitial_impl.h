// The interstitial of the ad network. It loads the next one after each showing, and again after a failure.
#pragma once

#include <optional>

#include "monetisation/ads/ad_formats.h"
#include "monetisation/ads/adapters/ad_link.h"
#include "monetisation/ads/adapters/impression.h"

namespace pinloop {

class AdNetworkInterstitialImpl final : public Interstitial {
public:
    explicit AdNetworkInterstitialImpl(std::string adUnitId,
                                       std::vector<std::string> placementIds = {"none"});

    void Initialize() override;
    void Load(AdCallback onLoad = {}) override;
    void Show(const std::string& zone, Action onShown, AdCallback onClosed) override;
    void Destroy() override;

    // Relies on the order of the AdStatus members: Loading itself is excluded, so a second Load is
    // refused while the first one runs.
    bool IsLoadable() const override { return status_ < AdStatus::Loading; }
    bool IsLoaded() const override { return status_ == AdStatus::Loaded; }

    const std::string& networkAdapterName() const { return unit_.adapterName(); }

private:
    void OnSignal(const AdSignal& signal);
    void OnLoaded();
    void OnFailedToLoad(const std::string& message);
    void OnOpening();
    void OnClosed();

    AdUnit unit_;
    // Replaced by each accepted Load and released by Destroy, so it is null before the first load
    // and after a failed one.
    std::unique_ptr<AdLink> link_;
    // Has a value only between a successful Show and the close or Destroy that ends it.
    std::optional<FullScreenShowing> showing_;
    AdStatus status_ = AdStatus::None;
};

}  // namespace pinloop
