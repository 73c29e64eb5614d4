/*
 * Passes the game's calls on to the attribution service. `init` starts it and then requests the
 * data that arrives through the callback object; events and uninstall tokens check consent at each
 * call.
 */
#include "platform/attribution/attribution_sdk.h"

#include "platform/attribution/attribution_callbacks.h"
#include "platform/attribution/attribution_invite_info.h"
#include "platform/core/platform.h"
#include "services/attribution/attribution_service.h"

namespace pinloop {

void AttributionSdk::init(const std::string& appKey, const std::string& callbackObject) {
    AttributionService& service = AttributionService::Get();
    AttributionInviteInfo invite;
    // Asking `HaveMetaFile` first keeps a missing resource from being logged as an error.
    if (AttributionInviteInfo::HaveMetaFile() && invite.LoadFromFile()) service.SetInviteLinkId(invite.key);
    service.Start(appKey);

    // Without an object there is nobody to receive the answers, so only the start is done.
    if (callbackObject.empty()) return;
    service.LoadConversionData(callbackObject);
    service.GenerateInviteLink({{"channel", "Visit"}}, callbackObject,
                               AttributionCallbacks::kInviteLinkMessage,
                               AttributionCallbacks::kInviteLinkFailureMessage);
}

void AttributionSdk::TrackEvent(std::string_view name, const TextPairs& values) {
    // Without consent the event is dropped, not kept for later.
    if (Platform::ConsentAllows()) AttributionService::Get().TrackEvent(name, values);
}

void AttributionSdk::RegisterUninstallToken(const std::string& token) {
    if (Platform::ConsentAllows()) AttributionService::Get().RegisterUninstallToken(token);
}

std::string AttributionSdk::InstallId() { return AttributionService::Get().InstallId(); }

}  // namespace pinloop
