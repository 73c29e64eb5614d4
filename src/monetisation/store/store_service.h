// What the screens call to sell a catalogue entry, or to restore purchases after asking the player.
#pragma once

#include "monetisation/catalogue/shop_item.h"
#include "monetisation/store/store_result.h"

namespace pinloop {

class StoreService final {
public:
    // On success the rewards are in the saved wallet before the callback runs. A null entry, or one that is
    // not sold for money, is answered with InvalidId.
    static void ProcessBuyItem(const ShopItem* item, StoreCallback buyCallback);

    // The result is empty when the player declines.
    static void ProcessRestoreAllPurchasesDetail(RestoreCallback callback);
    static void ProcessRestoreAllPurchases(StoreCallback callback);
};

}  // namespace pinloop
