// What the game tells the attribution service. No event or token gets through without consent.
#pragma once

#include <string>

#include "services/stand_in/journal.h"

namespace pinloop {

class AttributionSdk final {
public:
    // Starts measuring, with the data of the resource "invite" if there is one. Given the name of an object
    // with `AttributionCallbacks`, it also asks for the conversion data and an invite link.
    static void init(const std::string& appKey, const std::string& callbackObject);
    // The names are in `AttributionEventNames`.
    static void TrackEvent(std::string_view name, const TextPairs& values);
    static void RegisterUninstallToken(const std::string& token);
    static std::string InstallId();
};

}  // namespace pinloop
