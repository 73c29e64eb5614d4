/*
 * Runs purchases through the platform's purchase service, which calls back on this object, and
 * passes the outcome on as result texts. InitStoreIAP has to succeed before Purchase goes through
 * to the service. A finished purchase arrives in ProcessPurchase, which reports it, marks and
 * grants it, and saves the wallet, in that order. Two stored lists of recent transaction ids, one
 * for grants and one for reports, keep a purchase that arrives again from being rewarded or
 * reported twice.
 */
#include "monetisation/store/iap_helper.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/text.h"
#include "engine/data/prefs.h"
#include "foundation/diagnostics/debugger.h"
#include "monetisation/store/revenue_report.h"
#include "monetisation/store/tillbox.h"
#include "monetisation/store/tillbox_context.h"
#include "monetisation/wallet/wallet.h"
#include "platform/core/context.h"
#include "platform/core/platform.h"
#include "platform/events/analytics_helper.h"
#include "platform/events/backend_wait.h"
#include "platform/events/business_analytics.h"

namespace pinloop {
namespace {

using StoreType = PlatformContext::StoreType;

// Applies to each of the two lists separately. A transaction that has dropped off the end would
// count as new again.
constexpr size_t kRememberedTransactions = 32;

// Any store type other than Apple's and Amazon's is treated as Google's.
std::string_view CurrentStoreName() {
    switch (TillboxContext::storeType()) {
        case StoreType::AppleStore: return StoreName::kApple;
        case StoreType::AmazonStore: return StoreName::kAmazon;
        default: return StoreName::kGoogle;
    }
}

std::vector<ProductDefinition> CatalogueProducts() {
    std::vector<ProductDefinition> definitions;
    for (const ShopItem& item : Context::Tillbox()->shopItems) {
        // The catalogue id comes first and the store's own product id second. Later lookups go by
        // the catalogue id, which products carry as definition.id. A price that is not a number is
        // passed as 0.
        definitions.push_back({item.id, item.productId, item.productType, item.name, item.GetDollars()});
    }
    return definitions;
}

void UpdateServerPrices() {
    for (const Product& product : PurchaseService::Get().products()) {
        const std::string& id = product.definition.id;
        ShopItem* item = Context::Tillbox()->GetShopItemByID(id);
        // A product without a catalogue entry is skipped, and the remaining ones still get their
        // prices.
        if (!Debugger::Assert(item != nullptr, "IAPHelper.UpdateServerPrices::Null sItem by id-" + id))
            continue;
        item->SetServerPrice(product.isoCurrencyCode + " " + product.localizedPriceString);
    }
}

void ReportTransaction(const Product& product) {
    const std::string& id = product.definition.id;
    BusinessAnalytics::Report(
        TransactionEvent{id, product.localizedPrice, product.isoCurrencyCode, product.transactionID});
    Debugger::Log(
        fmt::format("IAPHelper.ProcessPurchase - productID : {}, localizedPrice : {}, isoCurrencyCode : {}, "
                    "transactionID : {}",
                    id, product.localizedPrice, product.isoCurrencyCode, product.transactionID));
}

std::vector<std::string> RememberedTransactions(const char* key) {
    std::vector<std::string> remembered = Split(Prefs::GetString(key), '\n');
    // With empty entries gone, an empty transaction id is never taken for a remembered one.
    std::erase(remembered, "");
    return remembered;
}

bool IsRemembered(const std::vector<std::string>& remembered, const std::string& transactionId) {
    return std::ranges::count(remembered, transactionId) > 0;
}

// The newest first.
std::string WithNewest(std::vector<std::string> remembered, const std::string& transactionId) {
    remembered.insert(remembered.begin(), transactionId);
    // With 32 ids stored, the insertion makes 33 and the cut drops the last, which is the oldest.
    // With 5 stored, the smaller size, 6, wins and nothing is padded or lost.
    remembered.resize(std::min(remembered.size(), kRememberedTransactions));
    return Join(remembered, "\n");
}

// False for a transaction that has been granted before. The mark reaches the disk with the rewards.
bool MarkAsGranted(const std::string& transactionId) {
    const std::vector<std::string> granted = RememberedTransactions(IAPHelper::kGrantedKey);
    if (IsRemembered(granted, transactionId)) return false;
    // Handed to the wallet instead of being written at once. If the mark reached the disk alone
    // and the game then ended, the rewards would be missing and the repeated purchase refused.
    Wallet::SetMarkAtNextSave(IAPHelper::kGrantedKey, WithNewest(granted, transactionId));
    return true;
}

// False while the mark cannot be saved.
bool SaveReportedMark(const std::vector<std::string>& reported, const std::string& transactionId) {
    // Tells a key that was absent from one that held an empty text, so that a failed save can be
    // undone exactly.
    const bool markedBefore = Prefs::HasKey(IAPHelper::kReportedKey);
    const std::string before = Prefs::GetString(IAPHelper::kReportedKey);
    if (Prefs::SetStringAndSave(IAPHelper::kReportedKey, WithNewest(reported, transactionId))) return true;
    // A later save would store the mark of a report that was never made.
    if (markedBefore) {
        Prefs::SetString(IAPHelper::kReportedKey, before);
    } else {
        Prefs::DeleteKey(IAPHelper::kReportedKey);
    }
    return false;
}

void ReportPurchase(const Product& product) {
    ReportTransaction(product);
    // The transaction event goes out for every product, the revenue only for one that is in the
    // catalogue.
    if (const ShopItem* item = Context::Tillbox()->GetShopItemByID(product.definition.id)) {
        ReportRevenue(*item, product.transactionID);
    }
}

// Reports a purchase's revenue unless it has been reported before. False while the mark that it has been
// cannot be saved: the purchase must then stay with the store, which brings it again at the next start.
bool ReportOnce(const Product& product) {
    const std::vector<std::string> reported = RememberedTransactions(IAPHelper::kReportedKey);
    if (IsRemembered(reported, product.transactionID)) return true;
    // The mark is saved before the report is made. If the game ends between the two, the report is
    // lost; the other order could make it twice.
    if (!SaveReportedMark(reported, product.transactionID)) return false;
    ReportPurchase(product);
    return true;
}

}  // namespace

void IAPHelper::Describe(TypeInfo& type) {
    type.Property("IsInitialized", &IAPHelper::IsInitialized)
        .Static("IsValidShopItemId", &IsValidShopItemId)
        .Static("SearchStore", &SearchStore);
}

void IAPHelper::Awake() {
    Debugger::Log("IAPHelper.Awake::");
    SceneSingleton::Awake();
}

void IAPHelper::Init() {
    Debugger::Log("IAPHelper.Init");
    // The purchase service is given this object as its listener, and a purchase may still be
    // pending when the scene changes.
    object().KeepAcrossScenes();
}

// Only the caller that starts the initialisation has its callback kept until the service answers.
// Calls made later are answered at once, with success or with AlreadyOnProccess.
void IAPHelper::InitStoreIAP(StoreCallback callback) {
    if (isInitialized_) {
        Debugger::Log("IAPHelper.InitStoreIAP - already initialized");
        return Platform::SafeCallback(callback, NameOf(RESULT::success));
    }
    if (initRequested_) {
        Debugger::Log("IAPHelper.InitStoreIAP - already initializing");
        return Platform::SafeCallback(callback, NameOf(RESULT::AlreadyOnProccess));
    }
    Debugger::Log("IAPHelper.InitStoreIAP");
    // The flag and the callback are in place before the service is called, so they are ready even
    // if it answers within the call.
    initRequested_ = true;
    initCallback_ = std::move(callback);
    PurchaseService::Get().Initialize(CurrentStoreName(), CatalogueProducts(), this);
}

void IAPHelper::OnInitialized() {
    Debugger::Log("IAPHelper.OnInitialized");
    const StoreType store = TillboxContext::storeType();
    // For other stores the map of introductory prices stays empty.
    if (store == StoreType::AppleStore || store == StoreType::GoogleStore) {
        introductoryPrices_ = PurchaseService::Get().IntroductoryPrices();
    }
    // Set before the callback is answered, so that code in it can already make purchases.
    isInitialized_ = true;
    initRequested_ = false;
    // At start-up the store may be ready before analytics is.
    WhenBackendIsReady("the store's start",
                       [] { AnalyticsHelper::logEvent("IAPHelper.Initialized", {"success"}); });
    Platform::SafeCallback(std::exchange(initCallback_, nullptr), NameOf(RESULT::success));

    // This store restores without asking the player anything, so owned items come back at every start.
    if (store == StoreType::GoogleStore) Tillbox::RestoreAllPurchases(nullptr);
    UpdateServerPrices();
}

void IAPHelper::OnInitializeFailed(InitializationFailure reason) {
    const std::string result(NameOf(reason));
    Debugger::Log("IAPHelper.OnInitializeFailed - error : " + result);
    // Clearing the flag allows another attempt. Both it and the stored callback are cleared before
    // the caller is told, so the callback itself may call InitStoreIAP again.
    initRequested_ = false;
    Platform::SafeCallback(std::exchange(initCallback_, nullptr), result);
}

bool IAPHelper::CheckInitialized(std::string_view operation) const {
    if (!isInitialized_) {
        Debugger::Log(fmt::format("IAPHelper.{} - IAPHelper.Instance hasn't initialized", operation));
    }
    return isInitialized_;
}

bool IAPHelper::IsValidShopItemId(std::string_view id) {
    if (id.empty()) {
        Debugger::Log("IAPHelper.IsValidId - id is null");
        return false;
    }
    if (Context::Tillbox()->GetShopItemByID(id)) return true;
    Debugger::Log(fmt::format("IAPHelper.GetProductById - {} isn't in ShopItemList", id));
    return false;
}

const Product* IAPHelper::GetProductById(std::string_view id) const {
    if (!Debugger::Assert(IsValidShopItemId(id), "IAPHelper.GetProductById - id isn't valid")) return nullptr;
    // Null therefore has several causes: an id outside the catalogue, a store that is not
    // initialised, or a product that the service does not have.
    return CheckInitialized("GetProductById") ? PurchaseService::Get().ProductWithId(id) : nullptr;
}

void IAPHelper::Purchase(const std::string& id, PurchaseCallback callback) {
    // A refused request returns before the pending purchase is touched, so an earlier one goes on
    // waiting for its answer.
    if (const auto reason = ReasonToRefuse(id, callback)) {
        return Platform::SafeCallback(callback, NameOf(*reason), "");
    }
    EndPendingPurchase(std::string(NameOf(PurchaseFailure::ExistingPurchasePending)));
    Debugger::Log("IAPHelper.Purchase - try purchasing - id : " + id);
    // Stored before the purchase starts, because ProcessPurchase and OnPurchaseFailed compare the
    // product they are given with this id.
    pending_ = {id, std::move(callback)};
    PurchaseService::Get().InitiatePurchase(id);
}

// Empty means that the purchase may go ahead. The first reason found wins, so a bad id with a null
// callback gives InvalidId. The initialisation check has to come before the service is asked for
// the product.
std::optional<RESULT> IAPHelper::ReasonToRefuse(const std::string& id,
                                                const PurchaseCallback& callback) const {
    if (!Debugger::Assert(IsValidShopItemId(id), "IAPHelper.Purchase - id isn't valid"))
        return RESULT::InvalidId;
    if (!Debugger::Assert(callback != nullptr, "IAPHelper.Purchase - callback is null"))
        return RESULT::NullCallback;
    if (!CheckInitialized("Purchase")) return RESULT::Uninitialized;

    const Product* product = PurchaseService::Get().ProductWithId(id);
    if (!Debugger::Assert(product != nullptr,
                          "IAPHelper.Purchase - product obtained by " + id + " is null")) {
        return RESULT::NullProduct;
    }
    if (product->availableToPurchase) return std::nullopt;
    Debugger::Log("IAPHelper.Purchase - availableToPurchase of product obtained by " + id + " is false");
    return RESULT::UnavailableProduct;
}

void IAPHelper::EndPendingPurchase(const std::string& result, const std::string& transactionId) {
    // The exchange empties pending_ before the callback runs, so a new purchase started from
    // inside the callback is not wiped afterwards. With nothing pending, an empty callback is
    // passed on.
    Platform::SafeCallback(std::exchange(pending_, {}).callback, result, transactionId);
}

PurchaseProcessing IAPHelper::ProcessPurchase(const Product* product) {
    if (!Debugger::Assert(product != nullptr, "IAPHelper.ProcessPurchase - PurchaseEventArgs is null")) {
        // Without a product there is no id to compare, so whichever purchase is pending ends here.
        EndPendingPurchase(NameOf(RESULT::NullPurchaseEventArgs));
        return PurchaseProcessing::Complete;
    }
    Debugger::Log("IAPHelper.ProcessPurchase - id : " + product->definition.id);
    // Apart from the grant: a purchase whose mark could not be saved is reported when the store brings it
    // again, also when its rewards have reached the disk since.
    const bool reported = ReportOnce(*product);
    // The grant mark is queued before the rewards are given, so a save made during Grant would
    // carry it as well.
    if (MarkAsGranted(product->transactionID)) Grant(*product);
    // The store forgets a confirmed purchase, so it must be safe on the disk first, and so must its report.
    const bool saved = Wallet::Save();
    // Suppose the wallet was saved but the report's mark was not: the answer is Pending. When the
    // store brings the purchase again, MarkAsGranted returns false, so no second reward is given,
    // while ReportOnce gets another try.
    return saved && reported ? PurchaseProcessing::Complete : PurchaseProcessing::Pending;
}

void IAPHelper::Grant(const Product& product) {
    const std::string& id = product.definition.id;
    // The match is by product, not by transaction. This branch puts nothing in the wallet itself:
    // it tells the waiting callback of the success, and ProcessPurchase saves right after.
    if (pending_.productId == id) return EndPendingPurchase(NameOf(RESULT::success), product.transactionID);
    if (IsValidShopItemId(id)) {
        // Reached when nobody waits for this product, as with a restored purchase or one whose
        // place in pending_ was taken by a later request. IsValidShopItemId has just found the
        // entry, so the pointer can be followed.
        Tillbox::RecoverPurchase(*Context::Tillbox()->GetShopItemByID(id));
    }
}

void IAPHelper::OnPurchaseFailed(const Product* product, PurchaseFailure reason) {
    if (!Debugger::Assert(product != nullptr, "IAPHelper.OnPurchaseFailed - product is null")) {
        // As in ProcessPurchase, a missing product ends whatever is pending, since the failure
        // cannot be matched to an id.
        return EndPendingPurchase(NameOf(RESULT::NullProduct));
    }
    const std::string result(NameOf(reason));
    Debugger::Log("IAPHelper.OnPurchaseFailed - " + product->definition.id + ", reason " + result);
    // A failure of another product leaves the pending purchase waiting.
    if (pending_.productId == product->definition.id) EndPendingPurchase(result);
}

// A deferral is not an outcome: pending_ stays as it is, and its callback is answered when the
// purchase later completes or fails, or when another one replaces it.
void IAPHelper::OnDeferred(const Product* product) {
    if (!Debugger::Assert(product != nullptr, "IAPHelper.OnDeferred - item is null")) return;
    Debugger::Log("IAPHelper.OnDeferred - Purchase deferred : " + product->definition.id);
}

}  // namespace pinloop
