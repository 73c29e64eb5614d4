// The banner of the ad network. After a failed load it waits for `Reload`.
#pragma once

#include "monetisation/ads/ad_formats.h"
#include "monetisation/ads/adapters/ad_link.h"

namespace pinloop {

class AdNetworkBannerImpl final : public Banner {
public:
    AdNetworkBannerImpl(std::string network, std::string adUnitId, bool onBottom);

    void Initialize() override;
    void Load(AdCallback onLoad = {}) override;
    void Reload() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;

    int GetBannerHeightInPixel() const override;
    // `None` and `Init` lie below `Loading`, so a request under way blocks a second one. Without a
    // link the answer is false, so `Initialize` must come first.
    bool IsLoadable() const override { return link_ && status_ < AdStatus::Loading; }
    // `Loaded`, `Show` and `Hide` all count, so a hidden banner can be shown again without a new
    // request.
    bool IsLoaded() const override { return link_ && status_ > AdStatus::Loading; }
    bool IsVisible() const override { return link_ && status_ == AdStatus::Show; }
    bool IsHidden() const override { return link_ && status_ == AdStatus::Hide; }

    const std::string& networkAdapterName() const { return unit_.adapterName(); }

private:
    void OnSignal(const AdSignal& signal);
    void OnLoaded();
    void OnClickThrough(const AdSignal& signal);
    void SetStatus(AdStatus status);

    AdUnit unit_;
    // Null before `Initialize` and after `Destroy`, which is why the queries above test it before
    // the status.
    std::unique_ptr<AdLink> link_;
    AdStatus status_ = AdStatus::None;
};

}  // namespace pinloop
