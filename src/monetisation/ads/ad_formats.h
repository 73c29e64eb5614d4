// The three ad formats as the ad manager sees them, whatever network serves them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "monetisation/ads/ad_type.h"

namespace pinloop {

using AdCallback = std::function<void(bool)>;

struct AdManagerCallbackListener {
    // Stays set, so it also hears of retries and of the load that follows each showing.
    AdCallback OnAdLoad;
    Action OnAdShown;
    // With whether the interstitial was clicked.
    AdCallback OnAdClosed;
    // With whether the video paid out.
    AdCallback OnRewarded;
};

// In all three, an operation that an adapter does not override fails an assertion and gives false or 0.
class Banner : public Trackable {
public:
    static constexpr AdType kAdType = AdType::BANNER;

    static std::unique_ptr<Banner> Create(std::string network, std::string adUnitId, bool onBottom);

    virtual void Initialize();
    virtual void Load(AdCallback onLoad = {});
    virtual void Reload() {}
    virtual void Show();
    virtual void Hide();
    virtual void Destroy();

    virtual int GetBannerHeightInPixel() const;
    virtual bool IsLoadable() const;
    virtual bool IsLoaded() const;
    virtual bool IsVisible() const;
    virtual bool IsHidden() const;

    bool bannerOnBottom = true;

protected:
    AdManagerCallbackListener admanagerCallback;
};

class Interstitial : public Trackable {
public:
    static constexpr AdType kAdType = AdType::INTERSTITIAL;

    static std::unique_ptr<Interstitial> Create(std::string_view network, std::string adUnitId,
                                                std::vector<std::string> placementIds);

    virtual void Initialize();
    virtual void Load(AdCallback onLoad = {});
    virtual void Show(const std::string& zone, Action onShown, AdCallback onClosed);
    virtual void Destroy();

    virtual bool IsLoadable() const;
    virtual bool IsLoaded() const;

protected:
    AdManagerCallbackListener admanagerCallback;
};

// A rewarded video.
class Video : public Trackable {
public:
    static constexpr AdType kAdType = AdType::VIDEO;

    static std::unique_ptr<Video> Create(std::string network, std::string adUnitId,
                                         std::vector<std::string> placementIds);

    virtual void Initialize();
    virtual void Load(AdCallback onLoad = {});
    virtual void Show(const std::string& zone, AdCallback onClosed);
    virtual void Destroy();

    virtual bool IsLoadable() const;
    virtual bool IsLoaded() const;
    virtual bool IsAvailable() const;

protected:
    AdManagerCallbackListener admanagerCallback;
};

}  // namespace pinloop
