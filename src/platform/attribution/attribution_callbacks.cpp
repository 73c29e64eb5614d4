/*
 * Receives the attribution service's messages and extracts the install's campaign from them.
 * Describe ties message names to methods. Conversion data is parsed, reduced to a campaign name,
 * stored in AttributionManager, and handed to analytics once the backend is ready. The error and
 * app-open messages are only logged.
 */
#include "platform/attribution/attribution_callbacks.h"

#include "engine/data/json_texts.h"
#include "engine/scene/scene_object.h"
#include "foundation/diagnostics/debugger.h"
#include "platform/attribution/attribution_manager.h"
#include "platform/events/analytics_helper.h"
#include "platform/events/backend_wait.h"
#include "services/attribution/attribution_service.h"

namespace pinloop {
namespace {

// An "Organic" status gives "organic" even when no campaign is named. With another status the
// campaign is required: a campaign of "spring" gives "spring".
std::optional<std::string> CampaignIn(const Json& conversionData) {
    auto texts = MemberTexts(conversionData);
    if (!texts.contains("af_status")) return std::nullopt;
    if (texts["af_status"] == "Organic") return "organic";
    if (!texts.contains("campaign")) return std::nullopt;
    return texts["campaign"];
}

}  // namespace

void AttributionCallbacks::Describe(TypeInfo& type) {
    using Self = AttributionCallbacks;
    // Messages arrive by these strings, so a changed string disconnects its method, while a method
    // can be renamed freely.
    type.Method(AttributionService::kConversionDataMessage, &Self::didReceiveConversionData)
        .Method(AttributionService::kConversionErrorMessage, &Self::didReceiveConversionDataWithError)
        .Method(AttributionService::kAppOpenMessage, &Self::onAppOpenAttribution)
        .Method(AttributionService::kAppOpenFailureMessage, &Self::onAppOpenAttributionFailure)
        .Method(kInviteLinkMessage, &Self::onInviteLinkGenerated)
        .Method(kInviteLinkFailureMessage, &Self::onInviteLinkGeneratedFail);
}

// Answers may come after a scene change, so the receiver must outlive the scene it began in.
void AttributionCallbacks::Awake() { object().KeepAcrossScenes(); }

void AttributionCallbacks::Start() { Debugger::Log("AttributionCallbacks.Start"); }

void AttributionCallbacks::didReceiveConversionData(const std::string& json) {
    Debugger::Log("didReceiveConversionData : " + json);
    // Preset for JSON that parses but yields no campaign, where no parse error exists to log.
    std::string error = "it names no status or no campaign";
    const auto parsed = ParseJson(json, &error);
    const auto campaign = parsed ? CampaignIn(*parsed) : std::nullopt;
    if (!campaign) {
        Debugger::LogWarning("didReceiveConversionData Exception: " + error);
        return;
    }
    AttributionManager::SetCampaignName(*campaign);
    // The name is read when the backend is ready, not captured now, so a campaign set in the
    // meantime is the one sent.
    WhenBackendIsReady("the campaign name",
                       [] { AnalyticsHelper::SetUserProperty("c", AttributionManager::CampaignName()); });
}

void AttributionCallbacks::didReceiveConversionDataWithError() {
    Debugger::Log("didReceiveConversionDataWithError");
}

void AttributionCallbacks::onAppOpenAttribution(const std::string& text) {
    Debugger::Log("onAppOpenAttribution : " + text);
}

void AttributionCallbacks::onAppOpenAttributionFailure(const std::string& text) {
    Debugger::Log("onAppOpenAttributionFailure : " + text);
}

}  // namespace pinloop
