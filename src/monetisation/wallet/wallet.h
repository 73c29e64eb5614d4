// The player's coins and other items.
#pragma once

#include <deque>
#include <memory>
#include <string_view>

#include "engine/core/event.h"
#include "monetisation/catalogue/shop_item.h"

namespace pinloop {

class TypeInfo;
class WalletInstance;

// The places of a gain that decide how it is reported. Callers may name any other.
struct WalletPlace {
    static constexpr std::string_view kPurchase = "iap", kRecovery = "recovery", kRestore = "restore";
};

// Changes live in memory until `Save`; pausing and quitting save too. Without a current wallet an operation
// logs an error and gives null, 0 or false.
class Wallet final {
public:
    static constexpr std::string_view kCoin = "coin";

    static void Describe(TypeInfo& type);

    static WalletInstance* current();
    // Saves the wallet that it replaces.
    static void SetCurrent(std::unique_ptr<WalletInstance> wallet);
    // There is a current wallet and it has been loaded.
    static bool IsValid();

    static InventoryItem* Get(std::string_view id);
    static int GetItemCount(std::string_view id);
    static const std::deque<InventoryItem>* inventory();
    static bool hasNonConsumable();

    static void Gain(std::string_view inventoryItemId, int count, std::string_view where = {},
                     float unitPrice = 0);
    static void Gain(const ShopItem& shopItem, std::string_view where = {}, float unitPrice = 0);
    // False only when none is held: a caller that needs the whole amount checks the count first.
    static bool Use(std::string_view id, int count, std::string_view where = {}, float unitPrice = 0);
    static void Refund(const ShopItem& shopItem);
    static void MigrationFromBalanceToInventory(std::string_view inventoryItemId);

    // Writes the whole preference store, so a mark set just before is saved together with the items.
    static bool Save();
    // Holds a preference back until the next `Save`, for a mark that must never be stored without a gain that
    // is still to come.
    static void SetMarkAtNextSave(std::string key, std::string value);

    // With the entry and the change.
    static Event<const InventoryItem&, int>& itemChangedCallback();
    static Event<>& loadingDoneCallback();
    static void FireItemChangedEvent(const InventoryItem& item, int count);
    static void FireLoadingDoneEvent();
};

}  // namespace pinloop
