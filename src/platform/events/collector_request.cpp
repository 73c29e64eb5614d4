/*
 * Builds the collector's request address from the sender's identity, the event part and a time
 * stamp. Identify must run before IdentityPart, which reads the fields it fills.
 */
#include "platform/events/collector_request.h"

#include <fmt/format.h>

#include "engine/runtime/application.h"
#include "engine/runtime/time.h"
#include "platform/core/profile.h"
#include "platform/native/native_interface.h"
#include "platform/web/form_escape.h"

namespace pinloop {
namespace {

constexpr const char* kFormatVersion = "2";

const char* SystemName(RuntimePlatform platform) {
    if (platform == RuntimePlatform::Android) return "Android OS";
    return platform == RuntimePlatform::IPhone ? "iPhone OS" : "Linux";
}

}  // namespace

// Positions count from one: the name "Buy" with 5 and "x" gives "&e=Buy&v1=5&v2=x".
std::string CollectorRequest::EventPart(std::string_view name, const EventParams& params) {
    std::string part = "&e=" + FormEscape(name);
    for (size_t i = 0; i < params.size(); ++i)
        part += fmt::format("&v{}={}", i + 1, FormEscape(params[i].text()));
    return part;
}

// The time is taken here, so a queued entry carries the time of its sending, not of its event.
std::string CollectorRequest::Url(const std::string& baseUrl, const std::string& identity,
                                  const std::string& param) {
    return baseUrl + "log.xlg?" + identity + param +
           "&ts=" + FormEscape(Time::UtcNow().Format("yyyy-MM-dd HH:mm:ss") + " GMT");
}

void CollectorRequest::Identify(std::string app, std::string store) {
    appID = std::move(app);
    storeType = std::move(store);
    version = NativeInterface::GetBundleVersion();
    // Escaped once here, because IdentityPart inserts both fields as they are.
    OS = FormEscape(SystemName(Application::Device().platform));
    deviceModel = FormEscape(Application::Device().model);
}

// The prefix is appended to both versions: "1.2" with ".b" is sent as "v=1.2.b".
std::string CollectorRequest::IdentityPart() const {
    return fmt::format("a={}&u={}&aid={}&v={}&f={}&s={}&o={}&d={}&it={}&iv={}", FormEscape(appID),
                       Profile::UUID(), Profile::ADID(), version + prefix, kFormatVersion, storeType, OS,
                       deviceModel, Profile::InstallTimeStr(), Profile::InstallVersion() + prefix);
}

}  // namespace pinloop
