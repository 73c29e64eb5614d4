#include "services/purchases/subscription_info.h"

#include <array>

#include "engine/data/json_texts.h"
#include "engine/runtime/time.h"

namespace pinloop {
namespace {

// The stand-in store sells every subscription for this long, and never renews one.
constexpr std::chrono::days kPeriod{30};

// The JSON inside a text member; null when it is anything else.
Json Unwrap(const Json& object, const char* key) {
    return ParseJson(TextMemberOf(object, key)).value_or(Json());
}

std::optional<DateTime> PurchaseTime(const Product& product) {
    Json payload = Unwrap(ParseJson(product.receipt).value_or(Json()), "Payload");
    if (payload.contains("json")) payload = Unwrap(payload, "json");
    if (!payload.contains("purchaseTime") || !payload["purchaseTime"].is_number_integer())
        return std::nullopt;
    return DateTime::FromUnix(DateTime::Duration(payload["purchaseTime"].get<int64_t>()));
}

std::string IntroductoryPrice(const std::optional<std::string>& text) {
    return TextMemberOf(ParseJson(text.value_or("")).value_or(Json()), "introductoryPrice");
}

}  // namespace

std::optional<SubscriptionInfo> SubscriptionInfo::Read(const Product& product,
                                                       const std::optional<std::string>& introductoryJson) {
    const std::optional<DateTime> bought = PurchaseTime(product);
    if (product.definition.type != ProductType::Subscription || !bought) return std::nullopt;

    const DateTime::Duration left = std::max(*bought + kPeriod - Time::UtcNow(), DateTime::Duration::zero());
    return SubscriptionInfo{.productId = product.definition.storeSpecificId,
                            .isExpired = left.count() > 0 ? Answer::False : Answer::True,
                            .remainingTime = left,
                            .introductoryPrice = IntroductoryPrice(introductoryJson)};
}

std::string_view NameOf(SubscriptionInfo::Answer answer) {
    constexpr std::array kNames{"True", "False", "Unsupported"};
    return kNames.at(static_cast<size_t>(answer));
}

}  // namespace pinloop
