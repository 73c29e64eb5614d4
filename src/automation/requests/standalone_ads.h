// Ads that a driver asks for by their unit, past the ad manager and its rules.
#pragma once

#include "engine/scene/component.h"
#include "monetisation/ads/ad_formats.h"

namespace pinloop {

// It keeps one ad of each format: a new one takes the place of the last.
class StandaloneAds final : public Component {
public:
    void ShowBanner(const std::string& network, const std::string& unit);
    void ShowInterstitial(const std::string& network, const std::string& unit);
    void CreateVideo(const std::string& network, const std::string& unit);

private:
    std::unique_ptr<Banner> banner_;
    std::unique_ptr<Interstitial> interstitial_;
    std::unique_ptr<Video> video_;
};

}  // namespace pinloop
