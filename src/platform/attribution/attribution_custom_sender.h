// Reports cross-promotion clicks and impressions straight to the attribution service's web endpoints.
#pragma once

#include "services/stand_in/journal.h"

namespace pinloop {

// The caller gives "appid", "af_siteid", "af_ad", "af_cost_value" and "c"; the sender adds the rest.
class AttributionCustomSender final {
public:
    static void SendCPClickEvent(TextPairs parameters);
    static void SendCPImpressionEvent(TextPairs parameters);
    // Logs the first required key that is missing.
    static bool ValidateParameters(const TextPairs& parameters);
};

}  // namespace pinloop
