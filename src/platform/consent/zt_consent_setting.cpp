#include "platform/consent/zt_consent_setting.h"

#include "engine/data/json.h"
#include "engine/data/resources.h"
#include "engine/data/settings.h"
#include "platform/native/share.h"

namespace pinloop {

ZTConsentSetting ZTConsentSetting::Load() {
    const std::string resource = Resources::LoadText(Settings::GetString("app.companyName")).value_or("");
    const Json asset = ParseJson(resource).value_or(Json());
    const auto text = [&asset](const char* key) {
        const auto member = asset.find(key);
        return member != asset.end() && member->is_string() ? member->get<std::string>() : std::string();
    };
    const auto page = [&text](const char* key) {
        const std::string url = text(key);
        return url.starts_with('/') ? Share::HelpSiteUrl(url) : url;
    };
    return {text("companyDisplayName"), page("termsOfServiceURL"), page("privacyPolicyURL"),
            page("advertisingPartnersURL"), text("emailAddressForCRM")};
}

bool ZTConsentSetting::DidFillEverything() const {
    return !companyDisplayName.empty() && !termsOfServiceURL.empty() && !privacyPolicyURL.empty() &&
           !advertisingPartnersURL.empty() && !emailAddressForCRM.empty();
}

}  // namespace pinloop
