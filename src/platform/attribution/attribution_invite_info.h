// The app's invite-link data, from the optional resource "invite".
#pragma once

#include <string>

namespace pinloop {

struct AttributionInviteInfo {
    static bool HaveMetaFile();
    // False, with an error in the log, when the resource is not a JSON object.
    bool LoadFromFile();

    // The id of the invite link.
    std::string key;
    std::string name;
    std::string title;
    std::string amount;
    std::string content;
    std::string linkid;
};

}  // namespace pinloop
