/*
 * Plays a store from listing to delivery, with the ledger as the record that the receipts in
 * `products_` are rebuilt from. `Initialize` comes first, since it fills the product list and
 * loads the ledger. A purchase then runs through `ReasonToRefuse`, `AskPlayer`, `Charge` and
 * `Deliver`, and its request is answered later on the main thread. A transaction that the listener
 * leaves pending stays unconfirmed in the ledger and is delivered again by the next
 * initialization.
 */
#include "services/purchases/local_purchase_service.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/data/json.h"
#include "engine/data/settings.h"
#include "engine/runtime/random.h"
#include "engine/runtime/threads.h"
#include "engine/runtime/time.h"
#include "services/purchases/subscription_info.h"
#include "services/stand_in/sheet.h"
#include "services/stand_in/stand_in.h"

namespace pinloop {
namespace {

StandIn::Outcome CurrentOutcome() { return StandIn::OutcomeOf("purchases"); }

// A product without a price is listed but cannot be bought. A price of 5 is shown as "$5.00".
Product ListedProduct(const ProductDefinition& definition) {
    return {.definition = definition,
            .availableToPurchase = definition.dollars > 0,
            .localizedPriceString = fmt::format("${:.2f}", definition.dollars),
            .localizedPrice = definition.dollars,
            .isoCurrencyCode = "USD"};
}

void AttachReceipt(Product& product, const Transaction& transaction, std::string_view storeName) {
    product.transactionID = transaction.id;
    product.receipt = transaction.Receipt(storeName);
}

// A consumable counts as owned until the game has confirmed it.
bool IsOwned(const Product& product) {
    // An expired subscription may still have its receipt, so the receipt alone does not decide.
    // Only a clear "not expired" counts as owned, and anything else lets the player buy again.
    const auto subscription = SubscriptionInfo::Read(product, {});
    return subscription ? subscription->isExpired == SubscriptionInfo::Answer::False : product.hasReceipt();
}

}  // namespace

void LocalPurchaseService::Initialize(std::string_view storeName, std::vector<ProductDefinition> definitions,
                                      Ref<StoreListener> listener) {
    storeName_ = storeName;
    // Has to be set before `AnswerListener`, which guards the listener that it finds here.
    listener_ = std::move(listener);
    AnswerListener([this, listed = std::move(definitions)] { FinishInitializing(listed); });
}

void LocalPurchaseService::AnswerListener(Action answer) {
    // The answer is dropped if either this service or the listener is gone by its turn, which is
    // why answers use `listener_` without a check.
    StandIn::AnswerOnMainThread(Guarded(this, Guarded(listener_, std::move(answer))));
}

void LocalPurchaseService::FinishInitializing(const std::vector<ProductDefinition>& definitions) {
    // Only Offline stops the store from opening. Fail and Cancel take effect at the purchase.
    if (CurrentOutcome() == StandIn::Outcome::Offline) {
        return listener_->OnInitializeFailed(InitializationFailure::PurchasingUnavailable);
    }
    if (definitions.empty()) return listener_->OnInitializeFailed(InitializationFailure::NoProductsAvailable);

    // The order matters: receipts need both the products and the loaded ledger, and the listener
    // hears that the store is ready before old purchases reach it.
    products_.clear();
    for (const ProductDefinition& definition : definitions) products_.push_back(ListedProduct(definition));
    ledger_.Load();
    RefreshReceipts();
    listener_->OnInitialized();
    DeliverUnconfirmed();
}

void LocalPurchaseService::RefreshReceipts() {
    for (Product& product : products_) {
        product.transactionID.clear();
        product.receipt.clear();
        // There is no early exit, so the last match wins: with transactions A and then B for one
        // product, it ends up with B's receipt. Clearing first makes the receipt of a removed
        // transaction disappear.
        for (const Transaction& transaction : ledger_.transactions()) {
            if (transaction.storeSpecificId != product.definition.storeSpecificId) continue;
            AttachReceipt(product, transaction, storeName_);
        }
    }
}

void LocalPurchaseService::InitiatePurchase(const std::string& productId) {
    StandIn::AnswerOnMainThread(Guarded(this, [this, productId] {
        // Looked up only now, because `products_` may have been rebuilt since the request. An
        // unknown id gives null, which `ReasonToRefuse` handles.
        const Product* product = ProductWithId(productId);
        if (const auto reason = ReasonToRefuse(product)) return Fail(productId, *reason);
        AskPlayer(*product);
    }));
}

std::optional<PurchaseFailure> LocalPurchaseService::ReasonToRefuse(const Product* product) const {
    // The chosen outcome goes before the state of the product, so under Cancel even an unlisted
    // product reports `UserCancelled`.
    switch (CurrentOutcome()) {
        case StandIn::Outcome::Offline: return PurchaseFailure::PurchasingUnavailable;
        case StandIn::Outcome::Fail: return PurchaseFailure::PaymentDeclined;
        case StandIn::Outcome::Cancel: return PurchaseFailure::UserCancelled;
        case StandIn::Outcome::Succeed: break;
    }
    if (!product || !product->availableToPurchase) return PurchaseFailure::ProductUnavailable;
    if (askingPlayer_) return PurchaseFailure::ExistingPurchasePending;
    if (IsOwned(*product)) return PurchaseFailure::DuplicateTransaction;
    return std::nullopt;
}

void LocalPurchaseService::AskPlayer(const Product& product) {
    const std::string& id = product.definition.id;
    // Both actions keep their own copy of the id, as the product may be gone when the player
    // answers. Both also reset `askingPlayer_`; otherwise later purchases would be refused as
    // `ExistingPurchasePending`.
    const Action cancel = Guarded(this, [this, id] {
        askingPlayer_ = false;
        Fail(id, PurchaseFailure::UserCancelled);
    });
    const Action buy = Guarded(this, [this, id] {
        askingPlayer_ = false;
        Charge(id);
    });
    askingPlayer_ = true;
    Sheet::Show({.name = kSheetName,
                 .title = "Confirm purchase",
                 .notice = "Test purchase: no money is charged",
                 .rows = {{.label = product.definition.title, .value = product.localizedPriceString}},
                 .buttons = {{Sheet::kCancelButton, "Cancel", cancel}, {kBuyButton, "Buy", buy}},
                 .onCancel = cancel});
}

void LocalPurchaseService::Charge(const std::string& productId) {
    const Transaction transaction{.id = Random::Guid(),
                                  .storeSpecificId = ProductWithId(productId)->definition.storeSpecificId,
                                  .time = Time::UtcNow()};
    // Recorded before it is delivered, so that a purchase cut short in between is found by
    // `DeliverUnconfirmed` at the next start.
    if (!ledger_.Add(transaction)) return Fail(productId, PurchaseFailure::Unknown);
    // The receipt is there while approval is still awaited, so a second attempt at a product that
    // is no subscription fails as `DuplicateTransaction`.
    RefreshReceipts();

    const Action deliver = Guarded(this, [this, transaction] { Deliver(transaction); });
    const auto approvalSeconds = static_cast<float>(Settings::GetNumber("standIn.purchaseApprovalSeconds"));
    if (approvalSeconds <= 0) return StandIn::AnswerOnMainThread(deliver);

    // With a setting of 5, delivery comes five seconds later. Only under Apple's store name does
    // the listener hear of the wait.
    if (storeName_ == StoreName::kApple && listener_) listener_->OnDeferred(ProductWithId(productId));
    Threads::PostToMain(deliver, approvalSeconds);
}

void LocalPurchaseService::DeliverUnconfirmed() {
    // A copy, because delivering changes the ledger.
    for (const Transaction& transaction : std::vector(ledger_.transactions())) {
        if (!transaction.confirmed) Deliver(transaction);
    }
}

void LocalPurchaseService::Deliver(const Transaction& transaction) {
    const auto listed = std::ranges::find_if(products_, [&](const Product& product) {
        return product.definition.storeSpecificId == transaction.storeSpecificId;
    });
    // A transaction whose product is no longer listed stays in the ledger unconfirmed, and gets
    // another chance at the next initialization.
    if (listed == products_.end() || !listener_) return;

    // The copy carries the receipt of this very transaction, while the listed product shows the
    // latest one. They differ when two purchases of a product are both unconfirmed.
    Product bought = *listed;
    AttachReceipt(bought, transaction, storeName_);
    if (listener_->ProcessPurchase(&bought) == PurchaseProcessing::Pending) return;

    // Removing a consumable's transaction lets it be bought again. Other types stay on record as
    // owned, and being confirmed they are not delivered again.
    if (bought.definition.type == ProductType::Consumable) {
        ledger_.Remove(transaction.id);
    } else {
        ledger_.Confirm(transaction.id);
    }
    RefreshReceipts();
}

void LocalPurchaseService::Fail(const std::string& productId, PurchaseFailure reason) {
    // The product is looked up when the answer runs and can be null, as after a request for an
    // unknown id.
    AnswerListener(
        [this, productId, reason] { listener_->OnPurchaseFailed(ProductWithId(productId), reason); });
}

void LocalPurchaseService::RestoreTransactions(std::function<void(bool)> done) {
    // The receipts are on this machine, so they are always up to date.
    StandIn::AnswerOnMainThread(
        [answer = std::move(done)] { answer(CurrentOutcome() == StandIn::Outcome::Succeed); });
}

std::map<std::string, std::string> LocalPurchaseService::IntroductoryPrices() const {
    std::map<std::string, std::string> offers;
    for (const Product& product : products_) {
        if (product.definition.type != ProductType::Subscription) continue;
        // Keyed by the store's own id, not by the `id` that `InitiatePurchase` takes.
        offers[product.definition.storeSpecificId] =
            JsonText({{"price", product.localizedPriceString}, {"introductoryPrice", ""}});
    }
    return offers;
}

}  // namespace pinloop
