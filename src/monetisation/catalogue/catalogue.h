// What the store sells and what the wallet can hold, as the designers wrote it in resources/catalogue.json.
#pragma once

#include "monetisation/catalogue/shop_item.h"

namespace pinloop {

struct Catalogue {
    // A missing or malformed one is logged and reads as empty. "type" (Cash2Item) and "enabled" (true) may be
    // left out of a shop item.
    static Catalogue Load();

    std::vector<ShopItem> shopItems;
    std::vector<InventoryItem> inventoryItems;
};

}  // namespace pinloop
