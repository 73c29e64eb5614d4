// The stand-in store's own record of what was bought. It lives in purchases.json, apart from the game's
// preferences, as a real store's account does.
#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"

namespace pinloop {

struct Transaction {
    // As the named store would write it.
    std::string Receipt(std::string_view storeName) const;

    std::string id;
    std::string storeSpecificId;
    // UTC.
    DateTime time;
    // The game has said that it granted the purchase.
    bool confirmed = false;
};

class PurchaseLedger final {
public:
    static constexpr const char* kFileName = "purchases.json";

    // A damaged file is moved aside.
    void Load();
    // Oldest first.
    const std::vector<Transaction>& transactions() const { return transactions_; }

    // False, and nothing is added, when the file cannot be written.
    [[nodiscard]] bool Add(Transaction transaction);
    void Confirm(std::string_view transactionId);
    void Remove(std::string_view transactionId);

private:
    bool Save() const;

    std::vector<Transaction> transactions_;
};

}  // namespace pinloop
