/*
 * Brings back what the player already owns. RestoreAllPurchases asks the purchase service to
 * restore transactions; on success OnTransactionsRestored walks the product list, sends each
 * lasting product with a receipt down the subscription or the non-consumable path, saves the
 * wallet and answers the callback. Both paths change the shared Wallet but leave the saving to
 * that last step. The helper must be initialised first, or the callback gets Uninitialized and no
 * restore is started.
 */
#include <fmt/format.h>

#include "foundation/diagnostics/debugger.h"
#include "monetisation/store/iap_helper.h"
#include "monetisation/store/tillbox_context.h"
#include "monetisation/wallet/wallet.h"
#include "platform/core/context.h"

namespace pinloop {
namespace {

using StoreType = PlatformContext::StoreType;

void LogStep(const std::string& text) { Debugger::Log("IAPHelper.OnTransactionsRestored" + text); }

// False when the catalogue does not say what the product gives.
bool RestoreNonConsumable(const std::string& id) {
    const ShopItem* item = Context::Tillbox()->GetShopItemByID(id);
    // An unknown id and an entry without rewards both give false, and nothing is granted for them.
    if (!item || item->rewards.empty()) {
        LogStep(item ? ":: Null rewards in sItem obtained by " + id : ":: Null sItem");
        return false;
    }
    // Keeps a repeated restore from granting the same entry twice.
    if (item->IsMissingFromWallet()) {
        LogStep("... Restoring : " + item->name);
        Wallet::Gain(*item, WalletPlace::kRestore);
    }
    return true;
}

}  // namespace

void IAPHelper::RestoreAllPurchases(RestoreCallback callback) {
    if (!Debugger::Assert(callback != nullptr, "IAPHelper.RestoreAllPurchases - callback is null")) return;
    if (!CheckInitialized("RestoreAllPurchases"))
        return callback(NameOf(RESULT::Uninitialized), std::nullopt);

    const auto onAnswer = [this, callback](bool succeeded) {
        if (succeeded) return OnTransactionsRestored(callback);
        callback(NameOf(RESULT::FailRestoreTransactions), std::nullopt);
    };
    const StoreType store = TillboxContext::storeType();
    // Any other store takes the failure path at once, so the callback runs before this method
    // returns.
    if (store != StoreType::AppleStore && store != StoreType::GoogleStore) return onAnswer(false);
    PurchaseService::Get().RestoreTransactions(Guarded(this, onAnswer));
}

void IAPHelper::OnTransactionsRestored(const RestoreCallback& callback) const {
    std::vector<std::string> owned;
    for (const Product& product : PurchaseService::Get().products()) {
        const ProductDefinition& definition = product.definition;
        if (definition.type == ProductType::Consumable || !product.hasReceipt()) continue;

        // Added before the wallet step, so the id is reported even when handled turns out false.
        owned.push_back(definition.id);
        LogStep("::product.definition.id : " + definition.id);
        const bool handled = definition.type == ProductType::Subscription
                                 ? RestoreSubscription(product)
                                 : RestoreNonConsumable(definition.id);
        if (handled) LogStep(" - storeSpecificId : " + definition.storeSpecificId);
    }
    // One save covers the whole loop, and it comes before the callback.
    Wallet::Save();
    callback(NameOf(RESULT::success), owned);
}

bool IAPHelper::RestoreSubscription(const Product& product) const {
    const std::optional<SubscriptionInfo> info =
        CheckIfProductIsAvailableForSubscriptionManager(product)
            ? SubscriptionInfo::Read(product, IntroductoryJson(product))
            : std::nullopt;
    // Empty both when the product fails the check and when Read gives nothing.
    if (!info) {
        LogStep("::The product isn't available for SubscriptionManager");
        return false;
    }
    LogStep(fmt::format(" - info.isExpired : {}, info.getRemainingTime : {} s", NameOf(info->isExpired),
                        std::chrono::duration_cast<std::chrono::seconds>(info->remainingTime).count()));

    const std::string& id = product.definition.id;
    const int count = Wallet::GetItemCount(id);
    // Either sign is enough: the flag, or no time left. A remaining time of exactly 0 counts as
    // expired.
    if (info->isExpired == SubscriptionInfo::Answer::True || info->remainingTime.count() <= 0) {
        LogStep(" - " + id + " has expired");
        // Takes the whole count away: with 3 in the wallet, 3 are used.
        if (count != 0) Wallet::Use(id, count, "expired");
        return true;
    }
    LogStep(" - " + id + " hasn't expired");
    const ShopItem* item = Context::Tillbox()->GetShopItemByID(id);
    // Granted only when the wallet holds none, so restoring a running subscription again does not
    // add another.
    if (item && count <= 0) Wallet::Gain(*item, WalletPlace::kRestore);
    return true;
}

}  // namespace pinloop
