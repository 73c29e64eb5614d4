// The purchase service's reader of subscription receipts.
#pragma once

#include <optional>

#include "engine/core/date_time.h"
#include "services/purchases/product.h"

namespace pinloop {

struct SubscriptionInfo {
    enum class Answer { True, False, Unsupported };

    // Nothing when the receipt does not describe a subscription.
    static std::optional<SubscriptionInfo> Read(const Product& product,
                                                const std::optional<std::string>& introductoryJson);

    std::string productId;
    Answer isExpired = Answer::Unsupported;
    DateTime::Duration remainingTime{0};
    // Empty without such an offer.
    std::string introductoryPrice;
};

std::string_view NameOf(SubscriptionInfo::Answer answer);

}  // namespace pinloop
