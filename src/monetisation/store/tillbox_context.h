// The component that holds the catalogue, owns the wallet's life cycle and prepares the store at start-up.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "monetisation/catalogue/shop_item.h"

namespace pinloop {

class TillboxContext final : public Component {
public:
    // The one in `Context`. Throws `MissingObject` before the module object exists.
    static TillboxContext& Get();

    // With the entries of the resource "catalogue".
    TillboxContext();
    TillboxContext(std::vector<ShopItem> forSale, std::vector<InventoryItem> itemKinds);

    // Null when there is none. Keep the id rather than the pointer.
    ShopItem* GetShopItemByID(std::string_view id);
    ShopItem* GetShopItemByPriceID(std::string_view id);
    const InventoryItem* GetInventoryItemByID(std::string_view id) const;

    std::vector<ShopItem> shopItems;
    std::vector<InventoryItem> inventoryItems;

private:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace pinloop
