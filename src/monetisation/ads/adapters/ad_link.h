// What every adapter needs to deal with the ad network: its unit, its status and its hold on the network's
// ad.
#pragma once

#include "engine/core/ref.h"
#include "services/ads/ad_network.h"

namespace pinloop {

// The order matters: the adapters compare with `Loading`. Only a banner is ever hidden.
enum class AdStatus { None, Init, Loading, Loaded, Show, Hide };

std::string NameOf(AdStatus status);

// Game time.
inline constexpr float kAdRetrySeconds = 30;

// Hands the ad's signals to the main thread, in order, for as long as the link lives.
class AdLink final : public Trackable {
public:
    AdLink(std::shared_ptr<NetworkAd> ad, NetworkAd::Listener onSignal);
    AdLink(const AdLink&) = delete;
    ~AdLink() override;

    NetworkAd& ad() const { return *ad_; }

private:
    std::shared_ptr<NetworkAd> ad_;
};

class AdUnit final {
public:
    AdUnit(std::string networkInConfig, std::string id, std::vector<std::string> placementIds = {});

    // Asks for ads that are not personalised when a user in the EU has not agreed to them.
    AdRequest NewRequest() const;
    void NoteLoaded(const NetworkAd& ad);
    // The network that impressions are reported under.
    const std::string& adapterName() const { return adapterName_; }
    const std::string& networkInConfig() const { return networkInConfig_; }
    const std::vector<std::string>& placementIds() const { return placementIds_; }

private:
    static constexpr const char* kUnknownAdapter = "unknown";

    std::string networkInConfig_;
    std::string id_;
    std::vector<std::string> placementIds_;
    std::string adapterName_ = kUnknownAdapter;
};

}  // namespace pinloop
