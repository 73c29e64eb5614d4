/*
 * Cuts an action entry's price id into its parts and compares an entry with what the wallet holds.
 * Each price id getter passes a cut made by Side to AddressPart, which settles what is returned
 * for other entries and for malformed ids. The wallet questions look at the first reward alone.
 */
#include "monetisation/catalogue/shop_item.h"

#include "engine/core/text.h"
#include "foundation/diagnostics/debugger.h"
#include "monetisation/wallet/wallet.h"

namespace pinloop {
namespace {

using Part = std::optional<std::string>;

// One side of a text that holds the separator exactly once.
Part Side(const Part& text, char separator, size_t index) {
    if (!text) return std::nullopt;
    const std::vector<std::string> sides = Split(*text, separator);
    return sides.size() == 2 ? Part(sides[index]) : std::nullopt;
}

std::string AddressPart(const ShopItem& item, const Part& part) {
    if (!item.IsActionPrice()) return "buy";
    if (!part) {
        Debugger::LogError("Action ShopItem \"" + item.id +
                           "\" PriceID is mal formrmed \n"
                           " Valid Format : [ButtonName]@[GameObjectName].[MessageToSend]");
    }
    return part.value_or("");
}

}  // namespace

std::string_view NameOf(ItemType type) { return type == ItemType::Cash2Item ? "Cash2Item" : "Action2Item"; }

InventoryItem* ShopItem::Package::GetItem() const { return Wallet::Get(itemId); }

double ShopItem::GetDollars() const { return ParseDouble(price).value_or(0); }

std::string ShopItem::GetBuyButtonName() const { return AddressPart(*this, Side(productId, '@', 0)); }

std::string ShopItem::GetActionTarget() const {
    return AddressPart(*this, Side(Side(productId, '@', 1), '.', 0));
}

// Cuts the whole price id, so it may hold only one dot, the button's name included.
std::string ShopItem::GetActionMethod() const { return AddressPart(*this, Side(productId, '.', 1)); }

bool ShopItem::IsInfinite() const {
    if (!rewards.empty()) return rewards.front().IsInfinite();
    Debugger::LogError("ShopItem \"" + id + "\" rewards is not set");
    return false;
}

bool ShopItem::IsSellable() const {
    if (!enabled || rewards.empty()) return false;
    const InventoryItem* held = rewards.front().GetItem();
    // An infinite holding rules out a sale even for a consumable; a finite non-consumable sells
    // only at count 0.
    return !held || (!held->IsInfinite() && (held->consumable || held->count == 0));
}

bool ShopItem::IsMissingFromWallet() const {
    if (rewards.empty()) return false;
    const InventoryItem* held = rewards.front().GetItem();
    return !held || held->count == 0 || (IsInfinite() && !held->IsInfinite());
}

}  // namespace pinloop
