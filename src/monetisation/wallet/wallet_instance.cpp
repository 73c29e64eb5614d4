/*
 * Holds the item entries and moves their counts between memory and the preferences. The
 * constructor seeds entries from the catalogue, Load lays the stored counts over them, and Save
 * writes all entries back together with the waiting marks. Changes in between go through AddTo
 * where counts are finite, and are then announced through Wallet's events and, for gains and uses,
 * to analytics. Entries that are missing when something is gained or loaded are made from the
 * catalogue.
 */
#include "monetisation/wallet/wallet_instance.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/find_by.h"
#include "engine/data/prefs.h"
#include "foundation/diagnostics/debugger.h"
#include "monetisation/store/tillbox_context.h"
#include "monetisation/wallet/wallet.h"
#include "monetisation/wallet/wallet_format.h"
#include "platform/events/velta_helper.h"

namespace pinloop {
namespace {

// A finite count stays finite: past either end of its range it would read as the infinite marker.
void AddTo(InventoryItem& entry, int64_t change) {
    if (entry.IsInfinite()) return;
    // The sum is taken in 64 bits, so it cannot overflow before the clamp. Holding 5 and losing 8
    // leaves 0.
    entry.count = static_cast<int>(std::clamp<int64_t>(entry.count + change, 0, kInfiniteCount - 1));
}

// The floor keeps the lowest int from being negated, which would overflow. 5 becomes -5.
int Negated(int count) { return -std::max(count, -kInfiniteCount); }

// Ties go to the even cent.
float RoundToCents(float dollars) {
    constexpr float kCentsPerDollar = 100;
    // 0.125 dollars is 12.5 cents and becomes 0.12 in the default rounding mode, while 0.375
    // becomes 0.38.
    return std::nearbyint(dollars * kCentsPerDollar) / kCentsPerDollar;
}

// Listeners hear of every gain, but a restore stays out of analytics. The total is read after the
// listeners ran, so it includes changes they made to the entry.
void AnnounceGain(const InventoryItem& entry, int count, std::string_view where, float unitPrice,
                  bool bought) {
    Wallet::FireItemChangedEvent(entry, count);
    if (where == WalletPlace::kRestore) return;
    const auto report = bought ? VELTAHelper::logItemBuy : VELTAHelper::logItemEarn;
    report(entry.id, count, entry.count, where, RoundToCents(unitPrice));
}

}  // namespace

WalletInstance::WalletInstance(const TillboxContext& context) : context_(context) {
    for (const InventoryItem& kind : context.inventoryItems) {
        // Items that are not consumable get an entry only once they are loaded or gained.
        if (kind.consumable) FindOrAdd(kind.id);
    }
}

bool WalletInstance::Load() {
    // Set before the events below, so that a listener reading this wallet does not trigger the
    // unloaded error. It also means that a wallet whose text was unreadable counts as loaded and
    // may be saved.
    loaded_ = true;
    const std::string text = Prefs::GetString(kInventoryKey);
    const std::optional<StoredWallet> stored = StoredWallet::Parse(text);
    if (!stored || stored->damaged) {
        Debugger::LogWarning("Error loading wallet_inventory");
        // An empty text is not copied, so it cannot wipe out a copy kept earlier.
        if (!text.empty()) Prefs::SetString(kUnreadableKey, text);
    }
    if (stored) {
        // A damaged text still contributes the pairs that could be read.
        for (const StoredCount& count : stored->counts) LoadCount(count);
    }
    Wallet::FireLoadingDoneEvent();
    return loaded_;
}

void WalletInstance::LoadCount(const StoredCount& stored) {
    // An id is accepted when it is already held or the catalogue knows it. Others are dropped and
    // will be missing from the next save.
    if (!Find(stored.id) && !context_->GetInventoryItemByID(stored.id)) {
        return Debugger::LogWarning("Wallet.Load ItemID Not Found : " + stored.id);
    }
    InventoryItem& entry = FindOrAdd(stored.id);
    // The stored count replaces the starting count: a coin entry seeded with 100 and stored as 25
    // ends at 25. The event carries the full count, not the difference.
    entry.count = stored.count;
    Wallet::FireItemChangedEvent(entry, stored.count);
}

bool WalletInstance::Save() {
    // Before loading, the entries hold only starting counts, and writing those would replace the
    // player's stored items.
    if (!loaded_) {
        Debugger::LogError("Can't Save non initialized Wallet");
        return false;
    }
    StoredWallet stored;
    for (const InventoryItem& entry : items_) stored.counts.push_back({entry.id, entry.count});
    Prefs::SetString(kInventoryKey, stored.ToText());
    // The exchange empties the marks, so each is written by one save only. They go in before
    // Prefs::Save, in the same write as the items.
    for (const auto& [key, value] : std::exchange(marks_, {})) Prefs::SetString(key, value);
    return Prefs::Save();
}

void WalletInstance::SetMarkAtNextSave(std::string key, std::string value) {
    marks_[std::move(key)] = std::move(value);
}

InventoryItem* WalletInstance::Get(std::string_view id) {
    CheckLoaded();
    return Find(id);
}

int WalletInstance::GetItemCount(std::string_view id) {
    const InventoryItem* entry = Get(id);
    return entry ? entry->count : 0;
}

const std::deque<InventoryItem>& WalletInstance::inventory() const {
    CheckLoaded();
    return items_;
}

bool WalletInstance::hasNonConsumable() const {
    // The count matters because a refund can leave an entry behind at 0.
    return std::ranges::any_of(
        items_, [](const InventoryItem& entry) { return !entry.consumable && entry.count > 0; });
}

void WalletInstance::Gain(std::string_view inventoryItemId, int count, std::string_view where,
                          float unitPrice) {
    CheckLoaded();
    Debugger::Log(fmt::format("wallet.Gain : {}  count:{}", inventoryItemId, count));
    // A new entry begins at the catalogue's starting count, and the gain comes on top: starting at
    // 2 and gaining 3 gives 5.
    InventoryItem& entry = FindOrAdd(inventoryItemId);
    AddTo(entry, count);
    AnnounceGain(entry, count, where, unitPrice, where == WalletPlace::kPurchase);
}

void WalletInstance::Gain(const ShopItem& shopItem, std::string_view where, float unitPrice) {
    CheckLoaded();
    Debugger::Log("wallet.Gain : " + shopItem.id);
    // A recovered purchase is reported as bought here, whereas the overload for a single item id
    // does so only for the purchase place.
    const bool bought = where == WalletPlace::kPurchase || where == WalletPlace::kRecovery;
    for (const ShopItem::Package& package : shopItem.rewards) {
        InventoryItem& entry = FindOrAdd(package.itemId);
        if (package.IsInfinite()) {
            // Assigned directly, since AddTo would clamp the marker to a finite count.
            entry.count = package.count;
        } else {
            AddTo(entry, package.count);
        }
        AnnounceGain(entry, package.count, where, unitPrice, bought);
    }
}

bool WalletInstance::Use(std::string_view id, int count, std::string_view where, float unitPrice) {
    InventoryItem* entry = Get(id);
    if (!entry) {
        Debugger::LogError(fmt::format("Wallet Error : Use of non-existing item [{}]", id));
        return false;
    }
    if (entry->count == 0) return false;
    // An infinite item is used without an event or a report, as its count does not change.
    if (entry->IsInfinite()) return true;

    // Using 5 while holding 3 leaves 0 and still succeeds; the event and the report carry the
    // requested 5.
    AddTo(*entry, Negated(count));
    Wallet::FireItemChangedEvent(*entry, Negated(count));
    Debugger::Assert(where != WalletPlace::kPurchase, "WalletInstance.Use where is iap!!");
    VELTAHelper::logItemUse(entry->id, count, entry->count, where, RoundToCents(unitPrice));
    return true;
}

void WalletInstance::Refund(const ShopItem& shopItem) {
    CheckLoaded();
    Debugger::Log("wallet.Refund : " + shopItem.id);
    for (const ShopItem::Package& package : shopItem.rewards) {
        InventoryItem* entry = Find(package.itemId);
        // A refund never creates an entry for an item that is not held.
        if (!entry) continue;
        if (!package.IsInfinite()) {
            AddTo(*entry, -package.count);
        } else if (const InventoryItem* kind = context_->GetInventoryItemByID(package.itemId)) {
            // The infinite gain overwrote the earlier count, so the entry returns to the
            // catalogue's starting count.
            entry->count = kind->count;
        }
        Wallet::FireItemChangedEvent(*entry, Negated(package.count));
    }
}

void WalletInstance::MigrationFromBalanceToInventory(std::string_view inventoryItemId) {
    InventoryItem* entry = Get(inventoryItemId);
    if (!entry) {
        Debugger::Assert(
            false, "MigrationFromBalanceToInventory : you must prepare Inventory Item at Context _ Id : " +
                       std::string(inventoryItemId));
        return;
    }
    // A count that is not 0 is left alone, so the old balance is not added on top of it.
    if (entry->count != 0) {
        return Debugger::Log(
            fmt::format("MigrationFromBalanceToInventory : inventoryItemId Already exist _ now count is : {}",
                        entry->count));
    }
    Debugger::Assert(entry->consumable,
                     "MigrationFromBalaceToInventory : plz set GameMoney's consumable to true ");
    // A negative old balance leaves 0. No event is raised here.
    AddTo(*entry, Prefs::GetInt(kLegacyBalanceKey));
}

void WalletInstance::CheckLoaded() const {
    // Only logs; the caller's access goes ahead regardless.
    if (!loaded_) Debugger::LogError("Accessing Unloaded Wallet");
}

InventoryItem* WalletInstance::Find(std::string_view id) { return FindBy(items_, &InventoryItem::id, id); }

InventoryItem& WalletInstance::FindOrAdd(std::string_view id) {
    InventoryItem* entry = Find(id);
    return entry ? *entry : items_.emplace_back(NewEntry(id));
}

InventoryItem WalletInstance::NewEntry(std::string_view id) const {
    const InventoryItem* kind = context_->GetInventoryItemByID(id);
    if (!kind) {
        Debugger::Assert(false, fmt::format("Inventory Item Not Found : {}", id));
        return {.id = std::string(id), .hidden = false};
    }
    InventoryItem entry = *kind;
    // An infinite kind gets the one marker value, whatever count its catalogue entry carries.
    if (entry.IsInfinite()) entry.count = kInfiniteCount;
    return entry;
}

}  // namespace pinloop
