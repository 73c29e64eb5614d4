#include "services/analytics/business_analytics_service.h"

#include <fmt/format.h>

#include <array>

#include "engine/runtime/state.h"

namespace pinloop {
namespace {

// In the order of their enumerations.
constexpr std::array kActionNames{"show", "click", "failed_show", "reward_received"};
// `Report` uses an enumerator's value as the index here, so a new enumerator needs its name at the
// same position: `Kind::RewardedVideo` is 2 and gives "rewarded_video".
constexpr std::array kKindNames{"banner", "interstitial", "rewarded_video"};

}  // namespace

BusinessAnalyticsService& BusinessAnalyticsService::Get() {
    return ProvidedOr<BusinessAnalyticsService, LocalBusinessAnalyticsService>();
}

void LocalBusinessAnalyticsService::StartSession() { journal_.Write("session_start", {}); }

void LocalBusinessAnalyticsService::Report(const BusinessEvent& event) {
    journal_.Write("business", {{"currency", event.currency},
                                {"amount", std::to_string(event.cents)},
                                {"itemType", event.itemType},
                                {"itemId", event.itemId},
                                {"cartType", event.cartType}});
}

void LocalBusinessAnalyticsService::Report(const AdEvent& event) {
    journal_.Write("ad", {{"action", kActionNames[static_cast<size_t>(event.action)]},
                          {"kind", kKindNames[static_cast<size_t>(event.kind)]},
                          {"network", event.network},
                          {"placement", event.placement}});
}

void LocalBusinessAnalyticsService::Report(const TransactionEvent& event) {
    // fmt writes a double in its shortest exact form, so a price of 1.99 becomes "1.99", where
    // `std::to_string` would give "1.990000".
    journal_.Write("transaction", {{"productId", event.productId},
                                   {"price", fmt::to_string(event.price)},
                                   {"currency", event.currency},
                                   {"transactionId", event.transactionId}});
}

}  // namespace pinloop
