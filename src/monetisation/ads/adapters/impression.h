// One showing of an ad, and how its steps are reported to the event log, attribution and the second
// analytics service.
#pragma once

#include <string>

#include "monetisation/ads/ad_formats.h"

namespace pinloop {

struct Impression {
    // Full-screen ads.
    void ReportRequested() const;
    void ReportFailedShow() const;
    void ReportClosed() const;
    // For a banner this is the tap that leaves the app.
    void ReportOpened(float delaySeconds) const;
    void ReportBannerClosed() const;

    AdType type = AdType::NONE;
    std::string zone;
    std::string adapterName;
    bool clicked = false;
    bool paidOut = false;
};

// A full-screen impression, with the game's sound held while it lasts.
class FullScreenShowing final {
public:
    // Reports the request.
    FullScreenShowing(AdType type, std::string zone, std::string adapterName);

    void ReportOpened() const;
    void RestoreAudio() const;
    // For a showing whose close will never be reported: answers false on the next frame.
    void Abandon(AdCallback onClosed) const;

    Impression impression;

private:
    double requestTime_;
    bool audioWasPaused_;
};

}  // namespace pinloop
