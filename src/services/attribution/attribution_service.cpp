/*
 * Imitates an attribution service by writing events to a journal and sending answers as messages
 * to scene objects. The setters only store values, and `Start` opens the gate that `TrackEvent`
 * and `CanAnswer` check. Requests for conversion data or an invite link end in exactly one call of
 * `Answer`, with either the result or the failure message. The app and device ids should be set
 * before `Start`, because the launch event records them as they are then.
 */
#include "services/attribution/attribution_service.h"

#include "engine/core/text.h"
#include "engine/data/json.h"
#include "engine/data/settings.h"
#include "engine/runtime/state.h"
#include "engine/scene/world.h"
#include "services/stand_in/kept_id.h"
#include "services/stand_in/stand_in.h"

namespace pinloop {
namespace {

constexpr size_t kInstallIdLength = 24;

void Answer(std::string objectName, std::string message, std::string text) {
    StandIn::AnswerOnMainThread(
        [objectName = std::move(objectName), message = std::move(message), text = std::move(text)] {
            // The receiver is looked up by name when the answer is due, so an object destroyed in
            // the meantime is simply not found and the message is dropped. Holding a pointer from
            // the time of the request would not allow that.
            if (SceneObject* receiver = World::Find(objectName)) receiver->SendMessage(message, text);
        });
}

std::string ConversionData() {
    const std::string campaign = Settings::GetString("standIn.attributionCampaign");
    if (campaign.empty()) return JsonText({{"af_status", "Organic"}});
    return JsonText({{"af_status", "Non-organic"}, {"campaign", campaign}});
}

}  // namespace

AttributionService& AttributionService::Get() {
    return ProvidedOr<AttributionService, LocalAttributionService>();
}

void LocalAttributionService::Start(std::string appKey) {
    SetAppKey(std::move(appKey));
    // This has to come before the launch event, which `TrackEvent` would otherwise drop. If
    // tracking was stopped beforehand, the launch is not recorded, and a later resume does not
    // make up for it.
    started_ = true;
    // The journal learns only whether there is an app key, not the key itself. The device id is
    // left empty unless its collection was switched on, even if one has been set.
    TrackEvent("launch", {{"appId", appId_},
                          {"hasAppKey", BoolText(!appKey_.empty())},
                          {"installId", InstallId()},
                          {"deviceId", collectDeviceId_ ? deviceId_ : ""}});
}

void LocalAttributionService::LoadConversionData(std::string callbackObject) {
    if (CanAnswer()) {
        Answer(std::move(callbackObject), kConversionDataMessage, ConversionData());
    } else {
        Answer(std::move(callbackObject), kConversionErrorMessage, "The service cannot be reached.");
    }
}

void LocalAttributionService::GenerateInviteLink(const TextPairs& parameters, std::string callbackObject,
                                                 std::string successMessage, std::string failureMessage) {
    // A missing link id fails in the same way as an unreachable service, and the failure message
    // carries an empty text.
    if (!CanAnswer() || inviteLinkId_.empty()) {
        Answer(std::move(callbackObject), std::move(failureMessage), "");
        return;
    }
    std::string link = "https://invite.invalid/" + UrlEscape(inviteLinkId_) + "?referrer=" + InstallId();
    // The referrer has already opened the query, so each further pair starts with "&". Escaping
    // keeps an "&" or "=" inside a name or value from being read as a separator.
    for (const auto& [name, value] : parameters) link += "&" + UrlEscape(name) + "=" + UrlEscape(value);
    Answer(std::move(callbackObject), std::move(successMessage), std::move(link));
}

void LocalAttributionService::TrackEvent(std::string_view name, const TextPairs& values) {
    if (isTracking()) journal_.Write(name, values);
}

void LocalAttributionService::RegisterUninstallToken(const std::string& token) {
    // Only the token's length is written: a token of 152 characters is recorded as "152".
    TrackEvent("uninstall_token", {{"length", std::to_string(token.size())}});
}

std::string LocalAttributionService::InstallId() { return KeptId("attribution_id.txt", kInstallIdLength); }

bool LocalAttributionService::CanAnswer() const {
    // Answers need tracking to be on as well as a successful outcome, so a request made before
    // `Start` gets the failure message.
    return isTracking() && StandIn::OutcomeOf("attribution") == StandIn::Outcome::Succeed;
}

}  // namespace pinloop
