/*
 * Logs early events by handing them to AnalyticsHelper once the back-end check has succeeded, and
 * can send a request to the collector. The sender's identity comes from the bundle and not from
 * the platform context. It is kept apart from VELTAHelper's sender, so a prefix has to be set on
 * both.
 */
#include "platform/events/velta_light.h"

#include "engine/core/text.h"
#include "engine/runtime/log.h"
#include "engine/runtime/state.h"
#include "platform/core/platform.h"
#include "platform/events/analytics_helper.h"
#include "platform/events/backend_wait.h"
#include "platform/events/collector_request.h"
#include "platform/native/native_interface.h"
#include "platform/web/encryptor.h"
#include "platform/web/zentro_request.h"
#include "services/stand_in/stand_in.h"

namespace pinloop {
namespace {

// The last part of the bundle identifier serves as the app's name: "com.studio.game" gives "game".
struct LightSender final : CollectorRequest {
    LightSender() { Identify(Split(NativeInterface::GetBundleIdentifier(), '.').back(), "GoogleStore"); }
};

}  // namespace

void VELTALight::Describe(TypeInfo& type) {
    type.Static("SetPrefix", &SetPrefix)
        .Static("EncodeWithKey", &EncodeWithKey)
        .Static("SendLog", &SendLog)
        .Static(
            "logEvent", +[](std::string_view name) { logEvent(name); });
}

// The name is copied into a string because the view may have expired when the action runs. The log
// line does not wait for the delivery.
void VELTALight::logEvent(std::string_view name, const EventParams& params) {
    // The consent and the load time are logged before analytics has started, which would drop them.
    WhenBackendIsReady(std::string(name),
                       [name = std::string(name), params] { AnalyticsHelper::logEvent(name, params); });
    Log::Info(DescribeEvent("VELTALight.logEvent:", name, params));
}

std::string VELTALight::EncodeWithKey(std::string_view text, std::string_view key) {
    return Encryptor::EncodeWithKey(text, key).value_or("");
}

void VELTALight::SetPrefix(std::string prefix) { State<LightSender>().prefix = std::move(prefix); }

void VELTALight::SendLog(const std::string& url, const std::string& param) {
    // There is no queue here: without a network or consent the request is dropped.
    if (!StandIn::IsOnline() || !Platform::ConsentAllows()) return;
    const std::string identity = State<LightSender>().IdentityPart();
    Log::Info("VELTALight.SendLog logParam : " + identity + " Param : " + param);
    ZentroRequest::SendAndForget(CollectorRequest::Url(url, identity, param));
}

}  // namespace pinloop
