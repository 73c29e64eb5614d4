#include "automation/requests/standalone_ads.h"

#include "engine/core/text.h"
#include "engine/runtime/log.h"

namespace pinloop {
namespace {

constexpr const char* kNoPlacement = "none";

}  // namespace

void StandaloneAds::ShowBanner(const std::string& network, const std::string& unit) {
    if (banner_) banner_->Destroy();
    banner_ = Banner::Create(network, unit, /*onBottom=*/true);
    banner_->Initialize();
    banner_->Load([this](bool loaded) {
        Log::Info("banner load : " + BoolText(loaded));
        if (loaded) banner_->Show();
    });
}

void StandaloneAds::ShowInterstitial(const std::string& network, const std::string& unit) {
    if (interstitial_) interstitial_->Destroy();
    interstitial_ = Interstitial::Create(network, unit, {kNoPlacement});
    // The callback also hears of the load that follows each showing, which must not show the ad again.
    interstitial_->Load([this, network, shown = std::make_shared<bool>()](bool loaded) {
        Log::Info("interstitial load : " + network + " res:" + BoolText(loaded));
        if (!loaded || std::exchange(*shown, true)) return;
        interstitial_->Show("appium", {}, [network](bool clicked) {
            Log::Info("interstitial show : " + network + " click:" + BoolText(clicked));
        });
    });
}

void StandaloneAds::CreateVideo(const std::string& network, const std::string& unit) {
    video_ = Video::Create(network, unit, {kNoPlacement});
}

}  // namespace pinloop
