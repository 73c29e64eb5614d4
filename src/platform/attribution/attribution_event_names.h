// The names of attribution events and of their values.
#pragma once

namespace pinloop {

// Gives the attribution event and value names one shared spelling, so that senders need not repeat
// the literals. The af_ prefix does not tell the two groups apart, since several of the game's own
// names carry it as well. The constants are C strings, so comparing two with == compares
// addresses, not text.
struct AttributionEventNames {
    // The service's own.
    static constexpr const char* PURCHASE = "af_purchase";
    static constexpr const char* CURRENCY = "af_currency";
    static constexpr const char* CONTENT_ID = "af_content_id";
    static constexpr const char* REVENUE = "af_revenue";
    static constexpr const char* QUANTITY = "af_quantity";
    static constexpr const char* VALIDATED = "af_validated";

    // The game's.
    static constexpr const char* LEVEL_CLEAR = "af_level_clear";
    static constexpr const char* LEVEL3_CLEAR = "af_level3_clear";
    static constexpr const char* IMPRESSION = "impression";
    static constexpr const char* AD_CLICKED = "af_ad_clicked";
    static constexpr const char* TOTAL_CLEAR_COUNT = "af_total_clear_count";
    static constexpr const char* TYPE = "ad_type";
    static constexpr const char* NETWORK = "ad_network";
    static constexpr const char* ZONE = "ad_zone";
    static constexpr const char* STATUS = "ad_status";
    static constexpr const char* DELAY = "ad_delay";
};

}  // namespace pinloop
