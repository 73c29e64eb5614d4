// The item counts behind `Wallet`, which documents the operations.
#pragma once

#include <deque>
#include <map>

#include "engine/core/ref.h"
#include "monetisation/catalogue/shop_item.h"

namespace pinloop {

class TillboxContext;
struct StoredCount;

class WalletInstance final {
public:
    static constexpr std::string_view kInventoryKey = "wallet_inventory";
    // Keeps a stored text that could not be read in full, since the next save replaces the original.
    static constexpr std::string_view kUnreadableKey = "wallet_inventory_unreadable";
    static constexpr std::string_view kLegacyBalanceKey = "wallet_balance";

    // Holds the catalogue's consumable items at their starting counts.
    explicit WalletInstance(const TillboxContext& context);

    bool Load();
    bool Save();
    bool loaded() const { return loaded_; }
    void SetMarkAtNextSave(std::string key, std::string value);

    InventoryItem* Get(std::string_view id);
    int GetItemCount(std::string_view id);
    const std::deque<InventoryItem>& inventory() const;
    bool hasNonConsumable() const;

    void Gain(std::string_view inventoryItemId, int count, std::string_view where, float unitPrice);
    void Gain(const ShopItem& shopItem, std::string_view where, float unitPrice);
    bool Use(std::string_view id, int count, std::string_view where, float unitPrice);
    void Refund(const ShopItem& shopItem);
    void MigrationFromBalanceToInventory(std::string_view inventoryItemId);

private:
    void CheckLoaded() const;
    InventoryItem* Find(std::string_view id);
    InventoryItem& FindOrAdd(std::string_view id);
    InventoryItem NewEntry(std::string_view id) const;
    void LoadCount(const StoredCount& stored);

    Ref<const TillboxContext> context_;
    // A deque, so that an entry stays in place when a listener makes the wallet grow.
    std::deque<InventoryItem> items_;
    std::map<std::string, std::string> marks_;
    bool loaded_ = false;
};

}  // namespace pinloop
