/*
 * Turns the stages of an ad showing into analytics calls. ReportStatus sends impression steps to
 * the event log and attribution, ReportClick sends taps to attribution, and ReportAction sends
 * actions to the business analytics. A full-screen showing reports its request when it is built,
 * then its opening with the delay, then its close, and it remembers the earlier sound state so
 * that this can be put back.
 */
#include "monetisation/ads/adapters/impression.h"

#include "engine/audio/audio_source.h"
#include "engine/runtime/time.h"
#include "foundation/tasks/task_manager.h"
#include "platform/attribution/attribution_event_names.h"
#include "platform/attribution/attribution_sdk.h"
#include "platform/events/business_analytics.h"
#include "platform/events/velta_helper.h"

namespace pinloop {
namespace {

using Names = AttributionEventNames;

void ReportStatus(const Impression& ad, const char* status, std::optional<float> delay = std::nullopt) {
    const bool banner = ad.type == AdType::BANNER;
    EventParams params{status, ad.zone, ad.adapterName, NameOf(ad.type)};
    TextPairs values{{Names::STATUS, status},
                     {Names::ZONE, ad.zone},
                     {Names::NETWORK, ad.adapterName},
                     {Names::TYPE, std::string(banner ? "banner" : NameOf(ad.type))}};
    if (delay) params.emplace_back(*delay);
    // Attribution gets the delay for full-screen ads only. params.back() is the value appended
    // just above, so this line depends on that order.
    if (delay && !banner) values.emplace_back(Names::DELAY, params.back().text());
    VELTAHelper::logEvent("impression", params);
    AttributionSdk::TrackEvent(Names::IMPRESSION, values);
}

void ReportClick(const Impression& ad, const std::string& type, const std::string& zone) {
    AttributionSdk::TrackEvent(Names::AD_CLICKED,
                               {{Names::TYPE, type}, {Names::NETWORK, ad.adapterName}, {Names::ZONE, zone}});
}

void ReportAction(const Impression& ad, AdEvent::Action action) {
    // Any type other than VIDEO counts as an interstitial here, which is why ReportBannerClosed
    // builds its own event.
    const auto kind = ad.type == AdType::VIDEO ? AdEvent::Kind::RewardedVideo : AdEvent::Kind::Interstitial;
    BusinessAnalytics::Report(AdEvent{action, kind, ad.adapterName, ad.zone});
}

}  // namespace

void Impression::ReportRequested() const { ReportStatus(*this, "chance"); }

void Impression::ReportFailedShow() const { ReportAction(*this, AdEvent::Action::FailedShow); }

void Impression::ReportOpened(float delaySeconds) const { ReportStatus(*this, "delay", delaySeconds); }

void Impression::ReportClosed() const {
    const bool video = type == AdType::VIDEO;
    // A video succeeds by its reward, an interstitial by a click. A video that was clicked but not
    // paid out reports "fail" here and still sends its click below.
    ReportStatus(*this, (video ? paidOut : clicked) ? "success" : "fail");
    ReportAction(*this, AdEvent::Action::Show);
    if (clicked) ReportAction(*this, AdEvent::Action::Click);
    if (paidOut) ReportAction(*this, AdEvent::Action::RewardReceived);
    if (clicked) ReportClick(*this, video ? "rewardvideo" : "interstitial", video ? "rewardvideo" : zone);
}

void Impression::ReportBannerClosed() const {
    ReportStatus(*this, "success");
    BusinessAnalytics::Report(AdEvent{AdEvent::Action::Click, AdEvent::Kind::Banner, adapterName, ""});
    ReportClick(*this, "banner", zone);
}

FullScreenShowing::FullScreenShowing(AdType type, std::string zone, std::string adapterName)
    : impression{type, std::move(zone), std::move(adapterName)},
      requestTime_(Time::RealTime()),
      audioWasPaused_(Audio::Paused()) {
    impression.ReportRequested();
}

void FullScreenShowing::ReportOpened() const {
    // A request at 12.0 seconds and an opening at 13.5 report a delay of 1.5.
    impression.ReportOpened(static_cast<float>(Time::RealTime() - requestTime_));
}

void FullScreenShowing::RestoreAudio() const { Audio::SetPaused(audioWasPaused_); }

void FullScreenShowing::Abandon(AdCallback onClosed) const {
    RestoreAudio();
    // Waiting a frame keeps the callback from running inside the Show or Destroy that gives up the
    // showing, before its state is settled.
    if (onClosed) TaskManager::DoNextFrame(std::bind_front(std::move(onClosed), false));
}

}  // namespace pinloop
