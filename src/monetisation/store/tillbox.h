// The game's way to the store: purchases, restores, store pages and whether the player is a paying one.
#pragma once

#include <span>

#include "monetisation/catalogue/shop_item.h"
#include "monetisation/store/store_result.h"
#include "services/purchases/subscription_info.h"

namespace pinloop {

class TypeInfo;

// Callbacks may be null. A purchase or restore that finds the store unprepared answers Uninitialized,
// prepares it, and then answers a second time with the outcome of a new attempt.
class Tillbox final {
public:
    // The preference that is 1 once a restore the player asked for has succeeded.
    static constexpr std::string_view kRestoredKey = "ZentroPlatform.Tillbox.Restored";

    static void Describe(TypeInfo& type);

    static bool IsRich();
    static void SetIsRich(bool rich);

    static void PrepareStore(StoreCallback callback);
    // Also tells analytics how it went.
    static void PrepareStoreAndReport(std::function<void()> onReady = {});

    // Takes the payment only; `StoreService::ProcessBuyItem` also grants the rewards.
    static void AskForBuy(const std::string& priceID, bool consumable, StoreCallback callback);
    // Grants an entry that was paid for while nobody waited for it.
    static void RecoverPurchase(const ShopItem& item);
    // Grants what the wallet lacks of the player's lasting purchases, and saves it.
    static void RestoreAllPurchases(RestoreCallback callback);
    // Grants the owned-once entries with these price ids that the wallet lacks.
    static void UpdateInventory(std::span<const std::string> itemids);
    static void Refund(std::string_view priceID);

    // An empty `storeParam` stands for this game.
    static void OpenStore(std::string_view storeParam = {}, bool reviewPage = false);
    static void SearchStore(std::string_view keyword);

    static void DisableCashPurchase();
    static void DisableShopItemByPriceID(std::string_view priceID);

    static std::optional<SubscriptionInfo> GetSubscriptionInfoById(std::string_view id);
    static std::optional<std::vector<SubscriptionInfo>> GetSubscriptionInfoList();
};

}  // namespace pinloop
