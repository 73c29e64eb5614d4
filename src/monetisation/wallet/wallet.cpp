/*
 * Forwards wallet operations to a single current WalletInstance, which this code owns, and carries
 * the wallet's events. Each operation looks the instance up again, so replacing it takes effect at
 * once. The instance reports its changes back through the Fire methods here, which reach the
 * listeners. A wallet therefore has to be made current before it is loaded, or the events of its
 * loading find no current wallet and are dropped.
 */
#include "monetisation/wallet/wallet.h"

#include "engine/runtime/state.h"
#include "foundation/diagnostics/debugger.h"
#include "monetisation/wallet/wallet_instance.h"

namespace pinloop {
namespace {

// The events sit beside the wallet rather than inside it, so listeners stay subscribed when the
// wallet is replaced.
struct WalletState {
    std::unique_ptr<WalletInstance> current;
    Event<const InventoryItem&, int> itemChanged;
    Event<> loadingDone;
};

WalletState& state() { return State<WalletState>(); }

}  // namespace

void Wallet::Describe(TypeInfo& type) {
    type.Static("GetItemCount", &GetItemCount)
        .Static("IsValid", &IsValid)
        .Static("Save", &Save)
        .Static("MigrationFromBalanceToInventory", &MigrationFromBalanceToInventory)
        .Static("FireLoadingDoneEvent", &FireLoadingDoneEvent)
        .Static("Get", &Get)
        .Static("hasNonConsumable", &hasNonConsumable)
        .Static("SetMarkAtNextSave", &SetMarkAtNextSave);
}

WalletInstance* Wallet::current() {
    if (!state().current) Debugger::LogError("Wallet.current is null");
    return state().current.get();
}

void Wallet::SetCurrent(std::unique_ptr<WalletInstance> wallet) {
    // Saving has to come before the move, which destroys the old wallet. The check skips a missing
    // or unloaded wallet, for which Save would only log an error.
    if (IsValid()) Save();
    state().current = std::move(wallet);
}

// Reads the state directly, because current() would log an error for a mere question.
bool Wallet::IsValid() { return state().current && state().current->loaded(); }

// The pointer leads into the current wallet's own entry, so it must not be kept across SetCurrent.
InventoryItem* Wallet::Get(std::string_view id) {
    WalletInstance* wallet = current();
    return wallet ? wallet->Get(id) : nullptr;
}

int Wallet::GetItemCount(std::string_view id) {
    WalletInstance* wallet = current();
    return wallet ? wallet->GetItemCount(id) : 0;
}

const std::deque<InventoryItem>* Wallet::inventory() {
    const WalletInstance* wallet = current();
    return wallet ? &wallet->inventory() : nullptr;
}

bool Wallet::hasNonConsumable() {
    const WalletInstance* wallet = current();
    return wallet && wallet->hasNonConsumable();
}

void Wallet::Gain(std::string_view inventoryItemId, int count, std::string_view where, float unitPrice) {
    if (WalletInstance* wallet = current()) wallet->Gain(inventoryItemId, count, where, unitPrice);
}

void Wallet::Gain(const ShopItem& shopItem, std::string_view where, float unitPrice) {
    if (WalletInstance* wallet = current()) wallet->Gain(shopItem, where, unitPrice);
}

bool Wallet::Use(std::string_view id, int count, std::string_view where, float unitPrice) {
    WalletInstance* wallet = current();
    return wallet && wallet->Use(id, count, where, unitPrice);
}

void Wallet::Refund(const ShopItem& shopItem) {
    if (WalletInstance* wallet = current()) wallet->Refund(shopItem);
}

void Wallet::MigrationFromBalanceToInventory(std::string_view inventoryItemId) {
    if (WalletInstance* wallet = current()) wallet->MigrationFromBalanceToInventory(inventoryItemId);
}

bool Wallet::Save() {
    WalletInstance* wallet = current();
    return wallet && wallet->Save();
}

void Wallet::SetMarkAtNextSave(std::string key, std::string value) {
    if (WalletInstance* wallet = current()) wallet->SetMarkAtNextSave(std::move(key), std::move(value));
}

Event<const InventoryItem&, int>& Wallet::itemChangedCallback() { return state().itemChanged; }

Event<>& Wallet::loadingDoneCallback() { return state().loadingDone; }

void Wallet::FireItemChangedEvent(const InventoryItem& item, int count) {
    // Nothing is raised without a current wallet, and no error is logged, unlike in the operations
    // above.
    if (state().current) state().itemChanged.Raise(item, count);
}

void Wallet::FireLoadingDoneEvent() {
    if (state().current) state().loadingDone.Raise();
}

}  // namespace pinloop
