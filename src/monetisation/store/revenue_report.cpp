/*
 * Reports one purchase to two services: attribution gets a list of text pairs, which is also
 * logged, and business analytics gets a typed event with the amount in whole cents. The
 * attribution revenue is the entry's price as it stands, while the cents are worked out from its
 * dollar value.
 */
#include "monetisation/store/revenue_report.h"

#include "foundation/diagnostics/debugger.h"
#include "platform/attribution/attribution_event_names.h"
#include "platform/attribution/attribution_sdk.h"
#include "platform/events/business_analytics.h"

namespace pinloop {

int CentsOf(double dollars) {
    constexpr double kCentsPerDollar = 100;
    // 4.99 has no exact binary form, and the product may fall just short of the whole cent.
    constexpr double kRoundingSlack = 1e-6;
    // The cast cuts off the fraction. 19.99 * 100 comes out as 1998.9999999999998, which would
    // become 1998; with the slack it passes 1999 and gives 1999. The slack is too small to lift a
    // real fraction: 0.999 still gives 99.
    return static_cast<int>(dollars * kCentsPerDollar + kRoundingSlack);
}

void ReportRevenue(const ShopItem& item, const std::string& transactionId) {
    using Names = AttributionEventNames;
    constexpr const char* kCurrency = "USD";
    const TextPairs values{{"orderID", transactionId},   {"item", item.GetPriceID()},
                           {Names::CURRENCY, kCurrency}, {Names::CONTENT_ID, item.GetPriceID()},
                           {Names::REVENUE, item.price}, {Names::QUANTITY, "1"},
                           {Names::VALIDATED, "true"}};
    AttributionSdk::TrackEvent(Names::PURCHASE, values);

    std::string line = "Tillbox.AskForBuy::orderID : af_purchase_dict : ";
    for (const auto& [key, value] : values) line += key + " : " + value + " ";
    Debugger::Log(line);

    BusinessAnalytics::Report(BusinessEvent{.currency = kCurrency,
                                            .cents = CentsOf(item.GetDollars()),
                                            .itemType = item.id,
                                            .itemId = item.id,
                                            .cartType = "iap"});
}

}  // namespace pinloop
