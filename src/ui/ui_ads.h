// What the UI framework needs to know of adverts.
#pragma once

#include <functional>
#include <string>

#include "engine/runtime/state.h"

namespace pinloop {

// The monetisation layer provides it. The defaults describe a game without adverts.
class UiAds {
public:
    static UiAds& Get() { return ProvidedOr<UiAds>(); }

    virtual ~UiAds() = default;

    // A paying player is never asked about interstitials.
    virtual bool IsRich() { return false; }
    // Each call may use up the ad manager's one-shot skip.
    virtual bool IsPossibleToShowInterstitial(const std::string& /*zone*/, bool /*isEnter*/) { return false; }
    // Keeps the scene locked while the advert is up. `onClose` is always called, also when none was shown.
    virtual void ShowInterstitial(const std::string& /*zone*/, bool /*isEnter*/,
                                  std::function<void(bool)> onClose) {
        onClose(false);
    }

    virtual bool Running() { return false; }
    virtual bool IsBannerVisible() { return false; }
    virtual int GetBannerHeightInPixel() { return 0; }
};

}  // namespace pinloop
