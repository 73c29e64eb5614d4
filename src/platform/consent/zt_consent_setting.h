// The maker's name, pages and address, as the consent dialogs show them.
#pragma once

#include <string>

namespace pinloop {

struct ZTConsentSetting {
    // From the JSON resource named after the company. What it lacks stays empty, and a page that is given as
    // a path is one of the help site.
    static ZTConsentSetting Load();

    bool DidFillEverything() const;

    std::string companyDisplayName;
    std::string termsOfServiceURL;
    std::string privacyPolicyURL;
    std::string advertisingPartnersURL;
    std::string emailAddressForCRM;
};

}  // namespace pinloop
