/*
 * Builds the concrete ad objects behind the three abstract formats and supplies the fallback body
 * of their operations. Callers go through the static `Create` of a format and from then on hold
 * only the base type, so the adapter classes are named nowhere else in the ad manager. The network
 * name never selects a class here: each format has one adapter. A fallback runs only when an
 * adapter lacks its own version, and it reports the operation through one shared helper.
 */
#include "monetisation/ads/ad_formats.h"

#include "foundation/diagnostics/debugger.h"
#include "monetisation/ads/adapters/ad_network_banner_impl.h"
#include "monetisation/ads/adapters/ad_network_interstitial_impl.h"
#include "monetisation/ads/adapters/ad_network_video_impl.h"

namespace pinloop {
namespace {

// The failed assertion's result is passed on, so query methods can return it directly, while void
// methods discard it.
bool NotOverridden(const std::string& operation, const char* ending = "") {
    return Debugger::Assert(
        false, "Zentro.Promotion." + operation + "(). You have to override this method" + ending);
}

}  // namespace

std::unique_ptr<Banner> Banner::Create(std::string network, std::string adUnitId, bool onBottom) {
    Debugger::Log("AdNetworkBannerImpl] Banner.Create");
    return std::make_unique<AdNetworkBannerImpl>(std::move(network), std::move(adUnitId), onBottom);
}

void Banner::Initialize() { NotOverridden("Banner.Initialize", "."); }
void Banner::Load(AdCallback) { NotOverridden("Banner.Load"); }
void Banner::Show() { NotOverridden("Banner.Show"); }
void Banner::Hide() { NotOverridden("Banner.Hide"); }
void Banner::Destroy() { NotOverridden("Banner.Destroy"); }
// The false result converts to a height of 0.
int Banner::GetBannerHeightInPixel() const { return NotOverridden("Banner.GetBannerHeightInPixel"); }
bool Banner::IsLoadable() const { return NotOverridden("Banner.IsLoadable"); }
bool Banner::IsLoaded() const { return NotOverridden("Banner.IsLoaded"); }
bool Banner::IsVisible() const { return NotOverridden("Banner.IsVisible"); }
bool Banner::IsHidden() const { return NotOverridden("Banner.IsHiddenImpl"); }

// The network name is dropped here, unlike in the other two formats, whose adapters receive it.
std::unique_ptr<Interstitial> Interstitial::Create(std::string_view /*network*/, std::string adUnitId,
                                                   std::vector<std::string> placementIds) {
    return std::make_unique<AdNetworkInterstitialImpl>(std::move(adUnitId), std::move(placementIds));
}

void Interstitial::Initialize() { NotOverridden("Interstitial.Initialize"); }
void Interstitial::Load(AdCallback) { NotOverridden("Interstitial.Load"); }
// Neither callback is called here. An adapter's own version has to call `onClosed`, because the ad
// manager unlocks the scene in it.
void Interstitial::Show(const std::string&, Action, AdCallback) { NotOverridden("Interstitial.Show"); }
void Interstitial::Destroy() {
    Debugger::Assert(false, "Zentro.Promotion.Interstitial.Destroy(). You have to override this metdho");
}
bool Interstitial::IsLoadable() const { return NotOverridden("Interstitial.IsLoadableImpl", "."); }
bool Interstitial::IsLoaded() const { return NotOverridden("Interstitial.IsLoadedImpl", "."); }

std::unique_ptr<Video> Video::Create(std::string network, std::string adUnitId,
                                     std::vector<std::string> placementIds) {
    // Logged before the return statement, which moves both strings away.
    Debugger::Log(network + ":" + adUnitId + "] Video.Create Done");
    return std::make_unique<AdNetworkVideoImpl>(std::move(network), std::move(adUnitId),
                                                std::move(placementIds));
}

void Video::Initialize() { NotOverridden("Video.Initialize", "."); }
void Video::Load(AdCallback) { NotOverridden("Video.Load", "."); }
void Video::Show(const std::string&, AdCallback) { NotOverridden("Video.Show", "."); }
void Video::Destroy() { NotOverridden("Video.Destroy", "."); }
bool Video::IsLoadable() const { return NotOverridden("Video.IsLoadable"); }
bool Video::IsLoaded() const { return NotOverridden("Video.IsLoaded", "."); }
bool Video::IsAvailable() const { return NotOverridden("Video.IsAvailable", "."); }

}  // namespace pinloop
