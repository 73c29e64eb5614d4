/*
 * Reads the texts of the consent dialogs from a JSON resource and tells whether all of them are
 * there. Load reports no failure: a missing or malformed resource just leaves the fields empty,
 * and DidFillEverything is how a caller notices.
 */
#include "platform/consent/zt_consent_setting.h"

#include "engine/data/json_texts.h"
#include "engine/data/resources.h"
#include "engine/data/settings.h"
#include "platform/native/share.h"

namespace pinloop {

ZTConsentSetting ZTConsentSetting::Load() {
    const std::string resource = Resources::LoadText(Settings::GetString("app.companyName")).value_or("");
    const Json asset = ParseJson(resource).value_or(Json());
    const auto page = [&asset](const char* key) {
        const std::string url = TextMemberOf(asset, key);
        return url.starts_with('/') ? Share::HelpSiteUrl(url) : url;
    };
    // The values go in by position, so this order must follow the declaration order of the fields.
    return {TextMemberOf(asset, "companyDisplayName"), page("termsOfServiceURL"), page("privacyPolicyURL"),
            page("advertisingPartnersURL"), TextMemberOf(asset, "emailAddressForCRM")};
}

bool ZTConsentSetting::DidFillEverything() const {
    return !companyDisplayName.empty() && !termsOfServiceURL.empty() && !privacyPolicyURL.empty() &&
           !advertisingPartnersURL.empty() && !emailAddressForCRM.empty();
}

}  // namespace pinloop
