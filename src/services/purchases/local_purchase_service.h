// The stand-in store: a sheet on which the player confirms or cancels, and receipts in the data folder.
#pragma once

#include "services/purchases/purchase_ledger.h"
#include "services/purchases/purchase_service.h"

namespace pinloop {

// It lists every product that it is given a price for, in US dollars. What it answers later is dropped once
// it is gone.
class LocalPurchaseService final : public PurchaseService, public Trackable {
public:
    static constexpr const char* kSheetName = "PurchaseSheet";
    static constexpr const char* kBuyButton = "btnSheetBuy";

    void Initialize(std::string_view storeName, std::vector<ProductDefinition> definitions,
                    Ref<StoreListener> listener) override;
    const std::vector<Product>& products() const override { return products_; }
    void InitiatePurchase(const std::string& productId) override;
    void RestoreTransactions(std::function<void(bool)> done) override;
    std::map<std::string, std::string> IntroductoryPrices() const override;

private:
    // Later, and only while the listener exists too.
    void AnswerListener(Action answer);
    void FinishInitializing(const std::vector<ProductDefinition>& definitions);
    void RefreshReceipts();
    std::optional<PurchaseFailure> ReasonToRefuse(const Product* product) const;
    void AskPlayer(const Product& product);
    void Charge(const std::string& productId);
    void DeliverUnconfirmed();
    void Deliver(const Transaction& transaction);
    void Fail(const std::string& productId, PurchaseFailure reason);

    std::string storeName_;
    Ref<StoreListener> listener_;
    std::vector<Product> products_;
    PurchaseLedger ledger_;
    bool askingPlayer_ = false;
};

}  // namespace pinloop
