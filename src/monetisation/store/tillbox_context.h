// The component that holds the catalogue, owns the wallet's life cycle and prepares the store at start-up.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "monetisation/catalogue/catalogue.h"
#include "platform/core/platform_context.h"

namespace pinloop {

// Reached through `Context::Tillbox()`.
class TillboxContext final : public Component {
public:
    explicit TillboxContext(Catalogue catalogue = Catalogue::Load());

    static PlatformContext::StoreType storeType();

    // Null when there is none. The pointers are good until the lists change.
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
