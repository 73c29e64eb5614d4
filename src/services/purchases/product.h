// What the purchase service knows of a product, and how it can fail.
#pragma once

#include <string>
#include <string_view>

namespace pinloop {

enum class ProductType { Consumable, NonConsumable, Subscription };

enum class PurchaseFailure {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};

enum class InitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

// The members' names.
std::string_view NameOf(ProductType type);
std::string_view NameOf(PurchaseFailure reason);
std::string_view NameOf(InitializationFailure reason);

struct StoreName {
    static constexpr std::string_view kApple = "AppleAppStore", kMac = "MacAppStore";
    static constexpr std::string_view kAmazon = "AmazonApps", kGoogle = "GooglePlay";
};

struct ProductDefinition {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
    // What the product is listed with in the store.
    std::string title;
    double dollars = 0;
};

struct Product {
    bool hasReceipt() const { return !receipt.empty(); }

    ProductDefinition definition;
    bool availableToPurchase = false;
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    // Of the latest purchase. A receipt is a JSON object with "Store" and "Payload", and proves payment:
    // keep it out of logs.
    std::string transactionID;
    std::string receipt;
};

}  // namespace pinloop
