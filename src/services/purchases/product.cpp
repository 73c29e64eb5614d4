/*
 * Names enum members by using their value as an index, so each table must keep the order of its
 * enum; `at` throws for a value beyond the table.
 */
#include "services/purchases/product.h"

#include <array>

namespace pinloop {

std::string_view NameOf(ProductType type) {
    constexpr std::array kNames{"Consumable", "NonConsumable", "Subscription"};
    return kNames.at(static_cast<size_t>(type));
}

std::string_view NameOf(PurchaseFailure reason) {
    // `UserCancelled` has the value 4 and finds the fifth name.
    constexpr std::array kNames{
        "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
        "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};
    return kNames.at(static_cast<size_t>(reason));
}

std::string_view NameOf(InitializationFailure reason) {
    constexpr std::array kNames{"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"};
    return kNames.at(static_cast<size_t>(reason));
}

}  // namespace pinloop
