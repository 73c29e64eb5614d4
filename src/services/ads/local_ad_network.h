// The stand-in ad network: its full-screen ads are sheets, and its banner is a strip over the running game.
#pragma once

#include <optional>

#include "services/ads/ad_network.h"

namespace pinloop {

class LocalAdNetwork final : public AdNetwork {
public:
    // The names of its scene objects.
    static constexpr const char* kVideoSheet = "VideoSheet";
    static constexpr const char* kInterstitialSheet = "InterstitialSheet";
    static constexpr const char* kAdvertiserSheet = "AdvertiserSheet";
    static constexpr const char* kBannerStrip = "BannerStrip";
    static constexpr const char* kCloseButton = "btnSheetClose";
    static constexpr const char* kVisitButton = "btnSheetVisit";
    static constexpr const char* kAdapterName = "LocalAdapter";

    // What the network has been told. Its ads are silent whatever the volume.
    struct Record {
        int requestCount = 0;
        std::optional<AdRequest> lastRequest;
        float volume = 1;
        bool muted = false;
    };

    void Initialize(std::function<void(const std::string&)> done) override;
    std::shared_ptr<NetworkAd> CreateBanner(AdSize size, BannerPosition position) override;
    std::shared_ptr<NetworkAd> CreateInterstitial() override;
    std::shared_ptr<NetworkAd> RewardedVideo() override;
    void SetApplicationVolume(float volume) override { record_->volume = volume; }
    void SetApplicationMuted(bool muted) override { record_->muted = muted; }

    const Record& record() const { return *record_; }

private:
    std::shared_ptr<Record> record_ = std::make_shared<Record>();
    std::shared_ptr<NetworkAd> video_;
};

}  // namespace pinloop
