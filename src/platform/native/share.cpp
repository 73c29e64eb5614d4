/*
 * Builds addresses on the help site and opens them in the browser. Both pages get their host from
 * the settings through `HelpSiteUrl` and set a recover point before the browser opens. The
 * publisher's part sent with feedback is cut from the bundle identifier.
 */
#include "platform/native/share.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/data/settings.h"
#include "platform/core/platform.h"
#include "platform/core/platform_context.h"
#include "platform/core/profile.h"
#include "platform/native/native_interface.h"
#include "services/stand_in/browser.h"

namespace pinloop {

void Share::Describe(TypeInfo& type) {
    type.Static("SendFeedback", &SendFeedback)
        .Static("ShowPrivacyPolicyNotice", &ShowPrivacyPolicyNotice)
        .Static("GetPubId", &GetPubId)
        .Static("HelpSiteUrl", &HelpSiteUrl);
}

void Share::SendFeedback() {
    const std::string pubId = GetPubId();
    Log::Info(pubId);
    // Each value is escaped by itself, so that an "&" or "=" inside one cannot split the query.
    const std::string page =
        fmt::format("/faq/?adid={}&appid={}&app_version={}&os={}&pubid={}", UrlEscape(Profile::ADID()),
                    UrlEscape(ReplaceAll(Platform::Info()->appID, " ", "")),
                    UrlEscape(NativeInterface::GetBundleVersion()),
                    UrlEscape(NativeInterface::PlatformName()), UrlEscape(pubId));
    Platform::SetRecoverPoint("support");
    Browser::Open(HelpSiteUrl(page));
}

void Share::ShowPrivacyPolicyNotice() {
    Platform::SetRecoverPoint("privacypolicynotice");
    Browser::Open(HelpSiteUrl("/faq/terms_private?os=" + UrlEscape(NativeInterface::PlatformName())));
}

std::string Share::GetPubId() {
    const std::vector<std::string> parts = Split(NativeInterface::GetBundleIdentifier(), '.');
    Log::Info("bundleId");
    // "kr.co.name.game" gives "name", and so does "com.name.game" below. "kr.name" is too short
    // and gives an empty text, as does any other first part.
    if (parts[0] == "kr" && parts.size() > 2) return parts[2];
    if (parts[0] == "com" && parts.size() > 1) return parts[1];
    return {};
}

std::string Share::HelpSiteUrl(std::string_view path) {
    // Nothing is put between the two, so the callers here begin `path` with a slash.
    return Settings::GetString("host.helpSite").append(path);
}

}  // namespace pinloop
