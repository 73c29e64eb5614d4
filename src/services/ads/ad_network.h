// The ad network: banners, interstitials and rewarded videos.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "services/android/ad_size.h"

namespace pinloop {

class NetworkAd;

struct AdRequest {
    std::string adUnitId;
    std::map<std::string, std::string> extras;
};

struct AdSignal {
    enum class Kind { Loaded, FailedToLoad, Opening, LeavingApplication, Rewarded, Completed, Closed };

    Kind kind = Kind::Loaded;
    // To compare with, not to follow.
    const NetworkAd* sender = nullptr;
    // Why a load failed.
    std::string message;
};

// Its operations belong to the main thread; its signals come on any thread, one at a time.
class NetworkAd {
public:
    using Listener = std::function<void(const AdSignal&)>;

    virtual ~NetworkAd() = default;

    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Showing a full-screen ad uses it up.
    virtual void Show() = 0;
    // Takes a banner off the screen.
    virtual void Hide() {}
    // Names the network that filled the request.
    virtual std::string MediationAdapterClassName() const = 0;

    void Subscribe(const void* subscriber, Listener listener);
    void Unsubscribe(const void* subscriber);
    void Raise(AdSignal::Kind kind, const std::string& message = {}) const;

private:
    mutable std::mutex mutex_;
    std::map<const void*, Listener> listeners_;
};

// Main thread only.
class AdNetwork {
public:
    enum class BannerPosition { Top, Bottom };

    // The provided service, or else `State<LocalAdNetwork>()`.
    static AdNetwork& Get();

    virtual ~AdNetwork() = default;

    // `done` may run on another thread.
    virtual void Initialize(std::function<void(const std::string& status)> done) = 0;
    virtual std::shared_ptr<NetworkAd> CreateBanner(AdSize size, BannerPosition position) = 0;
    virtual std::shared_ptr<NetworkAd> CreateInterstitial() = 0;
    // There is one, which everybody shares and loads again after each showing.
    virtual std::shared_ptr<NetworkAd> RewardedVideo() = 0;
    virtual void SetApplicationVolume(float volume) = 0;
    virtual void SetApplicationMuted(bool muted) = 0;
};

}  // namespace pinloop
