/*
 * Stands between the game and IAPHelper, adding the online check, analytics, the recover point,
 * the paying-player flag and the retry for an unprepared store. A purchase or restore goes out
 * with a bound end handler, which reports the outcome and answers the caller. If the result is
 * Uninitialized, the handler prepares the store and, once that succeeds, starts the same operation
 * again. Whether the player pays is kept in shared state and mirrored in a preference. Wallet
 * rewards are granted here only for recovery and inventory updates, not in the purchase path.
 */
#include "monetisation/store/tillbox.h"

#include <fmt/format.h>

#include "engine/data/prefs.h"
#include "engine/runtime/time.h"
#include "foundation/diagnostics/debugger.h"
#include "monetisation/ads/ad_manager.h"
#include "monetisation/store/iap_helper.h"
#include "monetisation/store/tillbox_context.h"
#include "monetisation/wallet/wallet.h"
#include "platform/core/context.h"
#include "platform/core/platform.h"
#include "platform/core/profile.h"
#include "platform/events/analytics_helper.h"
#include "platform/events/backend_wait.h"
#include "platform/native/native_interface.h"
#include "services/stand_in/stand_in.h"

namespace pinloop {
namespace {

constexpr const char* kRecoverPoint = "tillbox";
constexpr float kAdFreeSecondsAfterPurchase = 50;

// The key must stay declared before isRich: members are initialised in declaration order, and
// isRich reads the preference under that key.
struct PayingUser {
    const std::string key = NativeInterface::GetBundleIdentifier() + ".isRich";
    bool isRich = Prefs::GetString(key) == "yes";
};

// Holds by value all that the end handler needs, both to report the purchase and to ask for it
// again.
struct PurchaseRequest {
    ShopItem item;
    bool consumable = false;
    StoreCallback callback;
    double startTime = 0;
};

const char* Verdict(std::string_view result) { return IsSuccess(result) ? "success" : "fail"; }

void OnPurchaseEnded(const PurchaseRequest& request, const std::string& result,
                     const std::string& transactionId) {
    const std::string& priceID = request.item.GetPriceID();
    // Seconds from the request to the store's answer, including the time the player spends in the
    // payment dialog.
    const auto seconds = static_cast<float>(Time::RealTime() - request.startTime);
    AnalyticsHelper::logEvent("purchase", {Verdict(result), priceID, result, seconds, transactionId});
    if (IsSuccess(result)) {
        // Set before the callback, so a caller that asks IsRich there gets the new answer.
        Tillbox::SetIsRich(true);
    } else {
        Debugger::LogWarning("Tillbox.AskForBuy fail : " + result);
    }

    Platform::SafeCallback(request.callback, result);
    // Comes after the callback, so preferences set there are saved along with the paying-player
    // flag.
    Prefs::Save();
    if (result != NameOf(RESULT::Uninitialized)) return;
    // The caller has already been given Uninitialized and is called again by this attempt. The
    // request is captured by copy because the reference need not outlive this handler. AskForBuy
    // builds a fresh request, so the time is measured anew.
    Tillbox::PrepareStoreAndReport(
        [request] { Tillbox::AskForBuy(request.item.GetPriceID(), request.consumable, request.callback); });
}

void OnRestoreEnded(const RestoreCallback& callback, const std::string& result, const RestoredIds& ids) {
    // The caller is answered first, since the analytics event may have to wait for the back-end.
    Platform::SafeCallback(callback, result, ids);
    // The restore at start-up can end before the back-end's check does.
    WhenBackendIsReady("a restore", [result] {
        AnalyticsHelper::logEvent("Tillbox.Restore", {Verdict(result), result});
    });
    if (result != NameOf(RESULT::Uninitialized)) return;
    // Runs only if the preparation succeeds; otherwise Uninitialized stays the caller's last
    // answer.
    Tillbox::PrepareStoreAndReport([callback] { Tillbox::RestoreAllPurchases(callback); });
}

}  // namespace

void Tillbox::Describe(TypeInfo& type) {
    // The two lambdas are there because a function pointer does not carry default arguments; the
    // unary plus turns each into a plain pointer.
    type.Static("IsRich", &IsRich)
        .Static("Refund", &Refund)
        .Static("SearchStore", &SearchStore)
        .Static("DisableCashPurchase", &DisableCashPurchase)
        .Static("DisableShopItemByPriceID", &DisableShopItemByPriceID)
        .Static("GetSubscriptionInfoById", &GetSubscriptionInfoById)
        .Static("GetSubscriptionInfoList", &GetSubscriptionInfoList)
        .Static(
            "OpenStore", +[](std::string_view storeParam) { OpenStore(storeParam); })
        .Static(
            "PrepareStoreAndReport", +[] { PrepareStoreAndReport(); });
}

bool Tillbox::IsRich() {
    const PayingUser& user = State<PayingUser>();
    // A lasting purchase in the wallet proves a paying player even when the flag was never set, as
    // after a restore. It is then stored, so later calls skip the wallet. The wallet must be valid
    // before it is asked.
    if (!user.isRich && Wallet::IsValid() && Wallet::hasNonConsumable()) SetIsRich(true);
    // The profile can also make the answer true, but that is not written to the flag.
    return user.isRich || Profile::IsIapWhale();
}

void Tillbox::SetIsRich(bool rich) {
    PayingUser& user = State<PayingUser>();
    user.isRich = rich;
    // Changes the preference without asking for a save; OnPurchaseEnded does that after a
    // purchase.
    Prefs::SetString(user.key, rich ? "yes" : "no");
}

void Tillbox::PrepareStore(StoreCallback callback) {
    if (!StandIn::IsOnline()) {
        Debugger::LogWarning("Tillbox.PrepareStore failed with NetworkReachability(NotReachable)");
        // Answers at once when offline, without touching the helper.
        return Platform::SafeCallback(callback, NameOf(RESULT::NetworkNotReachable));
    }
    IAPHelper::Instance().InitStoreIAP(std::move(callback));
}

void Tillbox::PrepareStoreAndReport(std::function<void()> onReady) {
    PrepareStore([onReady = std::move(onReady)](const std::string& result) {
        // At start-up the store may be ready before analytics is.
        WhenBackendIsReady("the store's start", [result] {
            AnalyticsHelper::logEvent("Tillbox.PrepareStore", {Verdict(result), result});
        });
        // On failure onReady is dropped, which is what stops a retry when the store can't be
        // prepared.
        if (IsSuccess(result)) Platform::SafeCallback(onReady);
    });
}

void Tillbox::AskForBuy(const std::string& priceID, bool consumable, StoreCallback callback) {
    const ShopItem* item = Context::Tillbox()->GetShopItemByPriceID(priceID);
    // An empty price id and one missing from the catalogue get the same answer, InvalidPriceId.
    if (!Debugger::Assert(!priceID.empty(), "Tillbox.AskForBuy::priceID is null") ||
        !Debugger::Assert(item != nullptr, "Tillbox.AskForBuy::Invalied priceID : " + priceID)) {
        return Platform::SafeCallback(callback, NameOf(RESULT::InvalidPriceId));
    }
    // Checked before anything is changed, so an offline attempt sets no recover point, skips no
    // ads and logs no "try" event.
    if (!StandIn::IsOnline()) {
        Debugger::Log("Tillbox.AskForBuy::Network Missing, Please check network status");
        return Platform::SafeCallback(callback, NameOf(RESULT::NetworkNotReachable));
    }

    Platform::SetRecoverPoint(kRecoverPoint);
    // There may be no ad manager, in which case no ads need holding back.
    if (const auto ads = Context::AdManager()) ads->SkipInterstitial(kAdFreeSecondsAfterPurchase);
    AnalyticsHelper::logEvent("purchase", {"try", priceID});
    const PurchaseRequest request{*item, consumable, std::move(callback), Time::RealTime()};
    // The helper is asked by catalogue id, whereas the lookup and analytics go by price id.
    IAPHelper::Instance().Purchase(item->id, std::bind_front(OnPurchaseEnded, request));
}

// Consumables are granted whatever the wallet holds, because owning some says nothing about
// whether this payment was honoured. Lasting entries are granted only if missing.
void Tillbox::RecoverPurchase(const ShopItem& item) {
    Debugger::Log("Tillbox.RecoverPurchase : " + item.id);
    // A restore may have brought a lasting purchase back already.
    if (item.consumable() || item.IsMissingFromWallet()) Wallet::Gain(item, WalletPlace::kRecovery);
    SetIsRich(true);
}

void Tillbox::RestoreAllPurchases(RestoreCallback callback) {
    if (!StandIn::IsOnline()) {
        Debugger::Log("Tillbox.RestoreAllPurchases - Network Missing, Please check network status");
        return Platform::SafeCallback(callback, NameOf(RESULT::NetworkNotReachable), std::nullopt);
    }
    Platform::SetRecoverPoint(kRecoverPoint);
    IAPHelper::Instance().RestoreAllPurchases(std::bind_front(OnRestoreEnded, std::move(callback)));
}

void Tillbox::UpdateInventory(std::span<const std::string> itemids) {
    for (const std::string& priceID : itemids) {
        const ShopItem* item = Context::Tillbox()->GetShopItemByPriceID(priceID);
        // Unknown price ids, consumables and subscriptions are skipped; one bad id does not stop
        // the rest.
        if (!item || item->productType != ProductType::NonConsumable) {
            Debugger::Log("Tillbox.UpdateInventory Skipping Item : " + priceID);
        } else if (item->IsMissingFromWallet()) {
            Debugger::Log("Tillbox.UpdateInventory.. Restoring : " + item->name);
            Wallet::Gain(*item, WalletPlace::kRestore);
        }
    }
}

void Tillbox::Refund(std::string_view priceID) {
    // An unknown price id is ignored.
    if (const ShopItem* item = Context::Tillbox()->GetShopItemByPriceID(priceID)) Wallet::Refund(*item);
}

void Tillbox::OpenStore(std::string_view storeParam, bool reviewPage) {
    Platform::SetRecoverPoint(kRecoverPoint);
    IAPHelper::OpenStore(storeParam, reviewPage);
}

void Tillbox::SearchStore(std::string_view keyword) {
    Platform::SetRecoverPoint(kRecoverPoint);
    IAPHelper::SearchStore(keyword);
}

void Tillbox::DisableCashPurchase() {
    Debugger::Log("DisableCashPurchase");
    // Taken by reference, since a copy would leave the catalogue unchanged. Entries with other
    // kinds of price stay enabled.
    for (ShopItem& item : Context::Tillbox()->shopItems) {
        if (item.IsCashPrice()) item.enabled = false;
    }
}

void Tillbox::DisableShopItemByPriceID(std::string_view priceID) {
    Debugger::Log(fmt::format("DisableShopItemByPriceID:{}", priceID));
    // Changes the catalogue entry itself through the returned pointer; an unknown price id does
    // nothing.
    if (ShopItem* item = Context::Tillbox()->GetShopItemByPriceID(priceID)) item->enabled = false;
}

std::optional<SubscriptionInfo> Tillbox::GetSubscriptionInfoById(std::string_view id) {
    Debugger::Log("Tillbox.GetSubscriptionInfoById");
    return IAPHelper::Instance().GetSubscriptionInfoById(id);
}

std::optional<std::vector<SubscriptionInfo>> Tillbox::GetSubscriptionInfoList() {
    Debugger::Log("Tillbox.GetSubscriptionInfoList");
    return IAPHelper::Instance().GetSubscriptionInfoList();
}

}  // namespace pinloop
