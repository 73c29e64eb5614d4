// Adapts the platform's purchase service to the store: results as texts, restores into the wallet.
#pragma once

#include "foundation/containers/scene_singleton.h"
#include "monetisation/store/store_result.h"
#include "services/purchases/purchase_service.h"
#include "services/purchases/subscription_info.h"

namespace pinloop {

// At most one initialisation and one purchase are pending at a time. Ids are catalogue ids. A purchase's
// revenue is reported once, when the store reports the purchase and the mark that it has been reported can be
// saved.
class IAPHelper final : public SceneSingleton<IAPHelper>, public StoreListener {
public:
    using PurchaseCallback = std::function<void(const std::string& result, const std::string& transactionId)>;

    // The latest transactions whose rewards are in the saved wallet, so that one that the store reports a
    // second time is not granted again.
    static constexpr const char* kGrantedKey = "ZentroPlatform.Tillbox.Granted";
    // The latest transactions whose revenue has been reported, for the same reason.
    static constexpr const char* kReportedKey = "ZentroPlatform.Tillbox.Reported";

    static void Describe(TypeInfo& type);

    // Purchases: iap_helper.cpp

    bool IsInitialized() const { return isInitialized_; }
    void InitStoreIAP(StoreCallback callback);
    // A purchase that is still pending is answered with ExistingPurchasePending; should it complete after
    // all, it is granted as a recovered one.
    void Purchase(const std::string& id, PurchaseCallback callback);
    const Product* GetProductById(std::string_view id) const;
    static bool IsValidShopItemId(std::string_view id);

    void OnInitialized() override;
    void OnInitializeFailed(InitializationFailure reason) override;
    PurchaseProcessing ProcessPurchase(const Product* product) override;
    void OnPurchaseFailed(const Product* product, PurchaseFailure reason) override;
    void OnDeferred(const Product* product) override;

    // Restores: iap_restore.cpp

    void RestoreAllPurchases(RestoreCallback callback);

    // Subscriptions: iap_subscriptions.cpp

    std::optional<SubscriptionInfo> GetSubscriptionInfoById(std::string_view id) const;
    std::optional<std::vector<SubscriptionInfo>> GetSubscriptionInfoList() const;
    static bool CheckIfProductIsAvailableForSubscriptionManager(const Product& product);

    // Store pages: iap_store_pages.cpp

    // An empty `storeParam` stands for this game.
    static void OpenStore(std::string_view storeParam, bool reviewPage);
    static void SearchStore(std::string_view keyword);

private:
    struct PendingPurchase {
        std::string productId;
        PurchaseCallback callback;
    };

    void Awake() override;
    void Init() override;

    // Logs a refusal in the name of `operation`.
    bool CheckInitialized(std::string_view operation) const;
    std::optional<RESULT> ReasonToRefuse(const std::string& id, const PurchaseCallback& callback) const;
    void EndPendingPurchase(const std::string& result, const std::string& transactionId = {});
    void Grant(const Product& product);

    void OnTransactionsRestored(const RestoreCallback& callback) const;
    // False when the receipt cannot be read.
    bool RestoreSubscription(const Product& product) const;

    std::optional<std::string> IntroductoryJson(const Product& product) const;
    // Those of all subscription products that can be read, or of the one with `onlyId`.
    std::vector<SubscriptionInfo> ReadSubscriptions(std::string_view operation,
                                                    std::optional<std::string_view> onlyId) const;

    StoreCallback initCallback_;
    PendingPurchase pending_;
    std::map<std::string, std::string> introductoryPrices_;
    bool isInitialized_ = false;
    bool initRequested_ = false;
};

}  // namespace pinloop
