#include "services/purchases/purchase_service.h"

#include "engine/runtime/state.h"
#include "services/purchases/local_purchase_service.h"

namespace pinloop {

PurchaseService& PurchaseService::Get() { return ProvidedOr<PurchaseService, LocalPurchaseService>(); }

const Product* PurchaseService::ProductWithId(std::string_view id) const {
    for (const Product& product : products()) {
        if (product.definition.id == id) return &product;
    }
    return nullptr;
}

}  // namespace pinloop
