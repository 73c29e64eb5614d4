// Opens the pages of the maker's help site.
#pragma once

#include <string>

#include "engine/runtime/registry.h"

namespace pinloop {

class Share final {
public:
    static void Describe(TypeInfo& type);

    // The support page.
    static void SendFeedback();
    static void ShowPrivacyPolicyNotice();
    // The publisher's part of the package name, or an empty text.
    static std::string GetPubId();
    // The setting "host.helpSite" followed by `path`.
    static std::string HelpSiteUrl(std::string_view path);
};

}  // namespace pinloop
