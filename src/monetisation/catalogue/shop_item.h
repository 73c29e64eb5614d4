// An entry of the store's catalogue: what it costs and what it gives.
#pragma once

#include <string>
#include <vector>

#include "monetisation/catalogue/inventory_item.h"
#include "services/purchases/product.h"

namespace pinloop {

enum class ItemType { Cash2Item, Action2Item };
enum class PriceType { Cash, Action };

std::string_view NameOf(ItemType type);

struct ShopItem {
    struct Package {
        // The wallet's entry, or null.
        InventoryItem* GetItem() const;
        bool IsInfinite() const { return IsInfiniteCount(count); }

        std::string itemId;
        int count = 0;
    };

    bool consumable() const { return productType == ProductType::Consumable; }
    bool IsCashPrice() const { return type == ItemType::Cash2Item; }
    bool IsTangibleItem() const { return IsCashPrice(); }
    bool IsActionPrice() const { return type == ItemType::Action2Item; }
    PriceType GetPriceType() const { return IsCashPrice() ? PriceType::Cash : PriceType::Action; }

    const std::string& GetPrice() const { return price; }
    // 0 when `price` is not a number.
    double GetDollars() const;
    // The catalogue's price until the store has told its own.
    const std::string& GetServerPrice() const { return serverPrice.empty() ? price : serverPrice; }
    void SetServerPrice(std::string storePrice) { serverPrice = std::move(storePrice); }
    const std::string& GetPriceID() const { return productId; }

    // The parts of an action entry's price id, "button@object.message"; "buy" for any other entry.
    std::string GetBuyButtonName() const;
    std::string GetActionTarget() const;
    std::string GetActionMethod() const;

    bool IsInfinite() const;
    bool IsSellable() const;
    // The wallet lacks the main item, or holds a finite amount of one that this entry gives for good.
    bool IsMissingFromWallet() const;

    std::string id;
    ItemType type = ItemType::Cash2Item;
    // The name of a picture.
    std::string icon;
    ProductType productType = ProductType::Consumable;
    std::string name;
    std::string description;
    bool enabled = true;
    // The first is the entry's main item.
    std::vector<Package> rewards;
    // US dollars, as a decimal number.
    std::string price;
    // Such as "USD $0.99".
    std::string serverPrice;
    std::string productId;
};

}  // namespace pinloop
