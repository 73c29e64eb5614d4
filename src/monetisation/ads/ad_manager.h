// Decides when ads may be shown, and shows them with the scene locked.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "monetisation/ads/ad_formats.h"
#include "monetisation/ads/configuration.h"

namespace pinloop {

// The bits of a run mode.
struct AdManagerMode {
    static constexpr int Banner = 1, Interstitial = 16, Video = 256;
    static constexpr int All = Banner | Interstitial | Video;
};

// Reached through `Context::AdManager()`. Times are real seconds since start-up.
class AdManager final : public Component {
public:
    static void Describe(TypeInfo& type);

    // Null when the configuration could not be read.
    static const Configuration* Config();
    static int GetBannerHeightInPixel();
    static std::string GetFirstPrimaryKey();

    // `AdManagerMode::All` runs every format that has an order.
    void Run(int mode);
    // Ends banners and interstitials; rewarded videos stay.
    void Stop();
    bool Running() const { return running_; }

    bool IsPossibleToShowVideo() const;
    // `onClose` hears once whether the video paid out: false on the next frame when none can be shown.
    void ShowVideo(const std::string& zone, AdCallback onClose = {});

    // Uses up a pending `SkipInterstitialOnce`.
    bool IsPossibleToShowInterstitial(std::string_view zone, bool isEnter);
    // The zone, when it has a rule and its time has come; else null.
    const InterstitialZone* IsTimeToShow(std::string_view zone, bool isEnter) const;
    // `onClose` hears once whether the ad was clicked: false on the next frame when none can be shown.
    void ShowInterstitial(const std::string& zone, bool isEnter, AdCallback onClose = {});
    void SkipInterstitial(float seconds);
    void SkipInterstitialOnce() { skipInterstitial_ = true; }

    void ShowBanner();
    void HideBanner();
    void BannerReload();
    void SetAdsMuted(bool muted);

    // Null for a format without an order.
    Video* VideoInst() const { return video_.get(); }
    Banner* BannerInst() const { return banner_.get(); }
    Interstitial* InterstitialInst() const { return interstitial_.get(); }
    bool HasDisplayedFullScreen() const { return interstitial_ || video_; }

    // The full-screen ads closed so far, and when the last one was.
    int ImpressionCount() const { return impressionCount_; }
    void SetImpressionCount(int count);
    double LastDisplayTime() const { return lastDisplayTime_; }
    void SetLastDisplayTime(double time);
    bool VideoAdShown() const { return videoAdShown_; }
    void SetVideoAdShown(bool shown) { videoAdShown_ = shown; }
    bool InterstitialAdShown() const { return interAdShown_; }

    Event<AdType> OnPrevShow;
    Event<AdType> OnShown;
    Event<AdType> OnClosed;

private:
    // Far enough back for the first interstitial to pass any sensible interval.
    static constexpr double kNeverDisplayed = -1000;

    void Awake() override;
    void OnGUI(Gui& gui) override;

    void CreateAdapter(const Order& order);
    void RunVideoAds();
    void RunBannerAds();
    void RunInterstitialAds();
    // Locks the scene, and gives what the adapter must call when the ad closes.
    AdCallback BeginFullScreenAd(AdType type, AdCallback onClose);
    static void CallbackNextFrame(AdCallback callback, bool value);

    std::unique_ptr<Video> video_;
    std::unique_ptr<Banner> banner_;
    std::unique_ptr<Interstitial> interstitial_;
    Rect backdrop_;
    bool useVideo_ = false;
    bool useInterstitial_ = false;
    bool useBanner_ = false;
    bool running_ = false;
    bool videoAdShown_ = false;
    bool interAdShown_ = false;
    bool skipInterstitial_ = false;
    int impressionCount_ = 0;
    double lastDisplayTime_ = kNeverDisplayed;
    double timeOfEndSkip_ = 0;
};

}  // namespace pinloop
