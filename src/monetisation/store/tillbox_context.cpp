#include "monetisation/store/tillbox_context.h"

#include <algorithm>

#include "monetisation/store/tillbox.h"
#include "monetisation/wallet/wallet.h"
#include "monetisation/wallet/wallet_instance.h"
#include "platform/core/context.h"

namespace pinloop {
namespace {

template <class Items, class Field>
auto* FirstWith(Items& items, Field field, std::string_view value) {
    const auto found = std::ranges::find(items, value, field);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

TillboxContext::TillboxContext(Catalogue catalogue)
    : shopItems(std::move(catalogue.shopItems)), inventoryItems(std::move(catalogue.inventoryItems)) {}

PlatformContext::StoreType TillboxContext::storeType() { return Context::ZTPlatform()->storeType; }

ShopItem* TillboxContext::GetShopItemByID(std::string_view id) {
    return FirstWith(shopItems, &ShopItem::id, id);
}

ShopItem* TillboxContext::GetShopItemByPriceID(std::string_view id) {
    return FirstWith(shopItems, &ShopItem::productId, id);
}

const InventoryItem* TillboxContext::GetInventoryItemByID(std::string_view id) const {
    return FirstWith(inventoryItems, &InventoryItem::id, id);
}

void TillboxContext::Awake() {
    Context::SetTillbox(this);
    Wallet::SetCurrent(std::make_unique<WalletInstance>(*this));
    // Without a catalogue a load would drop every stored item. An unloaded wallet is never saved over them.
    if (!inventoryItems.empty()) Wallet::current()->Load();
}

void TillboxContext::Start() { Tillbox::PrepareStoreAndReport(); }

void TillboxContext::OnApplicationPause(bool paused) {
    if (paused && Wallet::IsValid()) Wallet::Save();
}

void TillboxContext::OnApplicationQuit() {
    if (Wallet::IsValid()) Wallet::Save();
}

}  // namespace pinloop
