/*
 * Sets up the store side of the game and keeps the wallet saved. On waking, it publishes itself
 * through Context and creates the wallet over its own lists; on start it prepares the store.
 * Pausing and quitting save the wallet. Lookups return pointers into the lists held here.
 */
#include "monetisation/store/tillbox_context.h"

#include "engine/core/find_by.h"
#include "monetisation/store/tillbox.h"
#include "monetisation/wallet/wallet.h"
#include "monetisation/wallet/wallet_instance.h"
#include "platform/core/context.h"

namespace pinloop {

TillboxContext::TillboxContext(Catalogue catalogue)
    : shopItems(std::move(catalogue.shopItems)), inventoryItems(std::move(catalogue.inventoryItems)) {}

PlatformContext::StoreType TillboxContext::storeType() { return Context::ZTPlatform()->storeType; }

ShopItem* TillboxContext::GetShopItemByID(std::string_view id) {
    return FindBy(shopItems, &ShopItem::id, id);
}

// Matches productId, not id, so the two kinds of id can't be swapped between the lookups.
ShopItem* TillboxContext::GetShopItemByPriceID(std::string_view id) {
    return FindBy(shopItems, &ShopItem::productId, id);
}

const InventoryItem* TillboxContext::GetInventoryItemByID(std::string_view id) const {
    return FindBy(inventoryItems, &InventoryItem::id, id);
}

void TillboxContext::Awake() {
    // Published first, so Context::Tillbox() already answers while the wallet is created and
    // loaded.
    Context::SetTillbox(this);
    Wallet::SetCurrent(std::make_unique<WalletInstance>(*this));
    // Without a catalogue a load would drop every stored item. An unloaded wallet is never saved over them.
    if (!inventoryItems.empty()) Wallet::current()->Load();
}

void TillboxContext::Start() { Tillbox::PrepareStoreAndReport(); }

void TillboxContext::OnApplicationPause(bool paused) {
    // Saves on the way into a pause, not on resuming.
    if (paused && Wallet::IsValid()) Wallet::Save();
}

void TillboxContext::OnApplicationQuit() {
    if (Wallet::IsValid()) Wallet::Save();
}

}  // namespace pinloop
