/*
 * Runs the sale and the restore that screens ask for, on top of Tillbox. A sale is checked, passed
 * on for payment, and on success its rewards go into the wallet before the caller hears of it. A
 * restore first asks the player through a system alert and goes on only if accepted. The steps
 * after each wait are bound functions that carry the caller's callback along.
 */
#include "monetisation/store/store_service.h"

#include "engine/data/prefs.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/locale/locale.h"
#include "foundation/tasks/task_manager.h"
#include "monetisation/store/tillbox.h"
#include "monetisation/wallet/wallet.h"
#include "platform/core/platform.h"

namespace pinloop {
namespace {

void OnBuyEnded(const ShopItem& item, const StoreCallback& buyCallback, const std::string& result) {
    // The same purchase can be answered twice, first with Uninitialized and then with the outcome
    // of the new attempt; granting on success alone keeps the first answer from giving rewards.
    const bool bought = IsSuccess(result);
    if (bought) {
        Wallet::Gain(item, WalletPlace::kPurchase);
        Wallet::Save();
    }
    Debugger::Log(std::string("StoreService.ProcessBuyItem <<< : ") + (bought ? "S" : "F") + " :" + item.id);
    Platform::SafeCallback(buyCallback, result);
}

void OnRestoreAnswered(const RestoreCallback& callback, bool accepted) {
    if (!accepted) {
        // Waits a frame, so the callback runs after the alert's own handler has returned.
        return TaskManager::DoNextFrame([callback] { Platform::SafeCallback(callback, "", std::nullopt); });
    }
    Tillbox::RestoreAllPurchases([callback](const std::string& result, const RestoredIds& ids) {
        // Set before the callback runs, so the callback can already read the preference.
        if (IsSuccess(result)) Prefs::SetInt(Tillbox::kRestoredKey, 1);
        Debugger::Log("StoreService.ProcessRestoreAllPurchasesDetail <<< ");
        Platform::SafeCallback(callback, result, ids);
    });
}

}  // namespace

void StoreService::ProcessBuyItem(const ShopItem* item, StoreCallback buyCallback) {
    if (!Debugger::Assert(item != nullptr, "item is null")) {
        return Platform::SafeCallback(buyCallback, NameOf(RESULT::InvalidId));
    }
    Debugger::Assert(item->IsSellable(), "item is not sellable :" + item->id);
    Debugger::Log("StoreService.ProcessBuyItem >>> " + item->id);

    // Only entries sold for money go on to the store; the inner choice merely picks the message.
    if (!item->IsCashPrice()) {
        Debugger::Assert(false,
                         item->IsActionPrice()
                             ? "Action Price item buy : " + item->id
                             : "StoreService::ProcessBuyItem - Plz Don't use CoinPrice at ProcessBuyItem!!");
        return Platform::SafeCallback(buyCallback, NameOf(RESULT::InvalidId));
    }
    // The bound function holds its own copy of the entry, so a late answer does not depend on the
    // catalogue pointer still being good.
    Tillbox::AskForBuy(item->GetPriceID(), item->consumable(),
                       std::bind_front(OnBuyEnded, *item, std::move(buyCallback)));
}

void StoreService::ProcessRestoreAllPurchasesDetail(RestoreCallback callback) {
    Debugger::Assert(callback != nullptr);
    Debugger::Log("StoreService.ProcessRestoreAllPurchasesDetail >>>");
    Platform::SystemAlert("restore", Locale::GetString("restore_message"), "ok", "cancel",
                          std::bind_front(OnRestoreAnswered, std::move(callback)));
}

void StoreService::ProcessRestoreAllPurchases(StoreCallback callback) {
    Debugger::Assert(callback != nullptr);
    ProcessRestoreAllPurchasesDetail(
        [callback = std::move(callback)](const std::string& result, const RestoredIds&) {
            Platform::SafeCallback(callback, result);
        });
}

}  // namespace pinloop
