// The platform's in-app purchase service.
#pragma once

#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "services/purchases/product.h"

namespace pinloop {

// A purchase that is left pending is reported again after the next initialisation.
enum class PurchaseProcessing { Complete, Pending };

// Called on the main thread, never inside the request that it answers.
class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailure reason) = 0;
    // The product is null when the store could not tell which one it was.
    virtual PurchaseProcessing ProcessPurchase(const Product* product) = 0;
    virtual void OnPurchaseFailed(const Product* product, PurchaseFailure reason) = 0;
    // The Apple store only: somebody else has to approve the purchase, which completes or fails later.
    virtual void OnDeferred(const Product* product) = 0;
};

// Main thread only.
class PurchaseService {
public:
    // The provided service, or else `State<LocalPurchaseService>()`.
    static PurchaseService& Get();

    virtual ~PurchaseService() = default;

    // `storeName` is one of `StoreName`.
    virtual void Initialize(std::string_view storeName, std::vector<ProductDefinition> definitions,
                            Ref<StoreListener> listener) = 0;
    virtual const std::vector<Product>& products() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Brings the products' receipts up to date.
    virtual void RestoreTransactions(std::function<void(bool succeeded)> done) = 0;
    // JSON texts by store-specific id.
    virtual std::map<std::string, std::string> IntroductoryPrices() const = 0;

    // Null when there is none.
    const Product* ProductWithId(std::string_view id) const;
};

}  // namespace pinloop
