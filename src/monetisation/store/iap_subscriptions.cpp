/*
 * Reads subscription details out of the purchase service's products. Both public queries check
 * that the helper is initialised and then share ReadSubscriptions, which filters the products,
 * tests each receipt and only then lets SubscriptionInfo::Read have it. The receipt test is also
 * used when purchases are restored, as is the lookup of introductory prices. A product that fails
 * is logged and left out, so one bad receipt does not spoil the rest.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/data/json_texts.h"
#include "foundation/diagnostics/debugger.h"
#include "monetisation/store/iap_helper.h"

namespace pinloop {
namespace {

// Null unless the text is a JSON object.
Json ObjectIn(std::string_view text) {
    // Text that does not parse and JSON of another kind, such as an array, both end as null, so
    // callers need a single test.
    Json parsed = ParseJson(text).value_or(Json());
    return parsed.is_object() ? parsed : Json();
}

// Null when the receipt has all that the subscription reader needs.
const char* FlawOf(const Product& product, const Json& receipt) {
    if (!product.hasReceipt()) return " hasn't receipt";
    if (receipt.is_null()) return " - Null receipt";
    if (!receipt.contains("Store")) return " does not contain Store information";
    if (!receipt.contains("Payload")) return " does not contain Payload information";
    if (TextMemberOf(receipt, "Payload").empty()) return " - Null payload";
    if (TextMemberOf(receipt, "Store").empty()) return " - Null store";
    if (TextMemberOf(receipt, "Store") != StoreName::kGoogle) return nullptr;

    // A Google receipt is nested text: Payload is a string holding JSON, and its "json" member is
    // again a string holding JSON. An inner text of {} passes, being an object; [] does not.
    const Json payload = ObjectIn(TextMemberOf(receipt, "Payload"));
    if (!payload.contains("json"))
        return " receipt does not contain enough information, the 'json' field is missing";
    if (ObjectIn(TextMemberOf(payload, "json")).is_null())
        return " receipt original_json_payload_wrapper is null";
    return nullptr;
}

}  // namespace

bool IAPHelper::CheckIfProductIsAvailableForSubscriptionManager(const Product& product) {
    const std::string prefix =
        "IAPHelper.CheckIfProductIsAvailableForSubscriptionManager::" + product.definition.id;
    const Json receipt = ObjectIn(product.receipt);
    if (const char* flaw = FlawOf(product, receipt)) {
        Debugger::Log(prefix + flaw);
        return false;
    }

    const std::string store = TextMemberOf(receipt, "Store");
    constexpr std::array kReadableStores{StoreName::kGoogle, StoreName::kApple, StoreName::kAmazon,
                                         StoreName::kMac};
    // FlawOf accepts any store name that is not empty, so a store the reader does not support is
    // turned away here.
    if (std::ranges::count(kReadableStores, store) == 0) return false;
    Debugger::Log(prefix + " - store : " + store);
    return true;
}

// Nothing is returned for an invalid id, for a helper that is not initialised and for an id
// without a readable subscription; only the log tells them apart.
std::optional<SubscriptionInfo> IAPHelper::GetSubscriptionInfoById(std::string_view id) const {
    if (!Debugger::Assert(IsValidShopItemId(id), "IAPHelper.GetSubscriptionInfoById - id isn't valid")) {
        return std::nullopt;
    }
    Debugger::Log(fmt::format("IAPHelper.GetSubscriptionInfoById::id : {}", id));
    if (!CheckInitialized("GetSubscriptionInfoById")) return std::nullopt;

    const std::vector<SubscriptionInfo> found = ReadSubscriptions("GetSubscriptionInfoById", id);
    if (!found.empty()) return found.front();
    Debugger::Log("IAPHelper.GetSubscriptionInfoById::info is null");
    return std::nullopt;
}

std::optional<std::vector<SubscriptionInfo>> IAPHelper::GetSubscriptionInfoList() const {
    Debugger::Log("IAPHelper.GetSubscriptionInfoList");
    // Nothing means the helper was not initialised; an empty list means that it was, but no
    // subscription could be read.
    if (!CheckInitialized("GetSubscriptionInfoList")) return std::nullopt;
    return ReadSubscriptions("GetSubscriptionInfoList", std::nullopt);
}

std::vector<SubscriptionInfo> IAPHelper::ReadSubscriptions(std::string_view operation,
                                                           std::optional<std::string_view> onlyId) const {
    const auto log = [&](const std::string& text) {
        Debugger::Log(fmt::format("IAPHelper.{}::{}", operation, text));
    };
    std::vector<SubscriptionInfo> found;
    for (const Product& product : PurchaseService::Get().products()) {
        const ProductDefinition& definition = product.definition;
        log(fmt::format("product.definition.type:{}", NameOf(definition.type)));
        if (definition.type != ProductType::Subscription) continue;
        log("product.definition.id:" + definition.id);
        // Compares the catalogue id, not the store's own id for the product.
        if (onlyId && definition.id != *onlyId) continue;
        log("product.definition.storeSpecificId:" + definition.storeSpecificId);

        const std::optional<std::string> introduction = IntroductoryJson(product);
        log(introduction ? "intro_json : " + *introduction : "intro_json is null");
        // Read is reached only after the receipt has passed the check. If Read still gives
        // nothing, the product is left out.
        if (!CheckIfProductIsAvailableForSubscriptionManager(product)) {
            log(definition.id + " isn't available for SubscriptionManager");
        } else if (auto info = SubscriptionInfo::Read(product, introduction)) {
            found.push_back(std::move(*info));
        }
    }
    return found;
}

std::optional<std::string> IAPHelper::IntroductoryJson(const Product& product) const {
    // The prices are keyed by the store's own id, unlike the filter in ReadSubscriptions, which
    // uses the catalogue id.
    const auto found = introductoryPrices_.find(product.definition.storeSpecificId);
    if (found == introductoryPrices_.end()) return std::nullopt;
    return found->second;
}

}  // namespace pinloop
