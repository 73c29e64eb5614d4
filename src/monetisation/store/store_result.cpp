/*
 * Turns a store result into the text that callbacks receive and IsSuccess compares.
 */
#include "monetisation/store/store_result.h"

#include <array>

namespace pinloop {

std::string NameOf(RESULT result) {
    // The enum value is the index, so the order must follow RESULT: Uninitialized is 4 and picks
    // the fifth name. A value past the last name makes at() throw.
    constexpr std::array kNames{"success",
                                "InvalidId",
                                "InvalidPriceId",
                                "NullCallback",
                                "Uninitialized",
                                "NullProduct",
                                "UnavailableProduct",
                                "NullPurchaseEventArgs",
                                "FailRestoreTransactions",
                                "NetworkNotReachable",
                                "AlreadyOnProccess"};
    return kNames.at(static_cast<size_t>(result));
}

}  // namespace pinloop
