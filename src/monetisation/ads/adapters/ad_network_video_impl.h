// The rewarded video of the ad network. It loads the next one after each showing, and again after a failure.
#pragma once

#include <optional>

#include "monetisation/ads/ad_formats.h"
#include "monetisation/ads/adapters/ad_link.h"
#include "monetisation/ads/adapters/impression.h"

namespace pinloop {

class AdNetworkVideoImpl final : public Video {
public:
    AdNetworkVideoImpl(std::string network, std::string adUnitId,
                       std::vector<std::string> placementIds = {"none"});

    void Initialize() override;
    void Load(AdCallback onLoad = {}) override;
    void Show(const std::string& zone, AdCallback onClosed) override;
    void Destroy() override;

    // The status stays `Init` while a load runs.
    bool IsLoadable() const override { return status_ < AdStatus::Loading; }
    bool IsLoaded() const override { return status_ == AdStatus::Loaded; }
    bool IsAvailable() const override { return link_ && link_->ad().IsLoaded(); }

    const std::string& networkAdapterName() const { return unit_.adapterName(); }

private:
    void OnSignal(const AdSignal& signal);
    void OnLoaded();
    void OnFailedToLoad(const std::string& message);
    void OnSignalWhileShowing(AdSignal::Kind kind);
    void OnClosed();

    AdUnit unit_;
    std::unique_ptr<AdLink> link_;
    std::optional<FullScreenShowing> showing_;
    AdStatus status_ = AdStatus::None;
};

}  // namespace pinloop
