// What gifts from the control center and from push messages need of the catalogue and the wallet.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pinloop {

// The monetisation layer provides it. The defaults describe a game without items.
class GiftReceiver {
public:
    struct Reward {
        std::string itemId;
        int count = 0;
    };

    static GiftReceiver& Get();

    virtual ~GiftReceiver() = default;

    // The `name`, perhaps empty, of the catalogue's inventory item; nothing when there is no such item.
    virtual std::optional<std::string> InventoryItemName(const std::string& /*id*/) { return {}; }
    // Nothing when the catalogue has no such shop item.
    virtual std::optional<std::vector<Reward>> ShopItemRewards(const std::string& /*id*/) { return {}; }
    virtual bool WalletHolds(const std::string& /*id*/) { return false; }
    // At a unit price of 0. `where` may be empty.
    virtual void Gain(const std::string& /*id*/, int /*count*/, const std::string& /*where*/) {}
    virtual void SaveWallet() {}
};

}  // namespace pinloop
