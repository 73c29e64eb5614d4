// The results of store operations. Callbacks get them as text, as they do the purchase service's own
// failures.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pinloop {

enum class RESULT {
    success,
    InvalidId,
    InvalidPriceId,
    NullCallback,
    Uninitialized,
    NullProduct,
    UnavailableProduct,
    NullPurchaseEventArgs,
    FailRestoreTransactions,
    NetworkNotReachable,
    AlreadyOnProccess
};

std::string NameOf(RESULT result);
inline bool IsSuccess(std::string_view result) { return result == NameOf(RESULT::success); }

using StoreCallback = std::function<void(const std::string& result)>;
// The catalogue ids of all that the player owns; nothing unless the restore succeeded.
using RestoredIds = std::optional<std::vector<std::string>>;
using RestoreCallback = std::function<void(const std::string& result, const RestoredIds& ids)>;

}  // namespace pinloop
