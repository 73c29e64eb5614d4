#include "services/purchases/purchase_ledger.h"

#include "engine/data/damaged_files.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "services/purchases/product.h"

namespace pinloop {
namespace {

constexpr std::string_view kTimePattern = "yyyy-MM-dd HH:mm:ss";

std::filesystem::path LedgerPath() { return Application::DataFolder() / PurchaseLedger::kFileName; }

std::optional<std::vector<Transaction>> ParseLedger(std::string_view text) try {
    const std::optional<Json> list = ParseJson(text);
    if (!list || !list->is_array()) return std::nullopt;

    std::vector<Transaction> transactions;
    for (const Json& entry : *list) {
        const auto time = DateTime::Parse(entry.at("time").get<std::string>(), kTimePattern);
        if (!time) return std::nullopt;
        transactions.push_back({entry.at("id"), entry.at("product"), *time, entry.at("confirmed")});
    }
    return transactions;
} catch (const Json::exception&) {
    return std::nullopt;
}

}  // namespace

std::string Transaction::Receipt(std::string_view storeName) const {
    std::string payload = JsonText(
        {{"orderId", id}, {"productId", storeSpecificId}, {"purchaseTime", time.sinceEpoch().count()}});
    if (storeName == StoreName::kGoogle) payload = JsonText({{"json", payload}});
    return JsonText({{"Store", storeName}, {"TransactionID", id}, {"Payload", payload}});
}

void PurchaseLedger::Load() {
    transactions_.clear();
    const std::optional<std::string> text = ReadFile(LedgerPath());
    if (!text) return;

    if (auto transactions = ParseLedger(*text)) {
        transactions_ = std::move(*transactions);
    } else {
        SetDamagedFileAside(LedgerPath());
    }
}

bool PurchaseLedger::Add(Transaction transaction) {
    transactions_.push_back(std::move(transaction));
    if (Save()) return true;
    transactions_.pop_back();
    return false;
}

void PurchaseLedger::Confirm(std::string_view transactionId) {
    for (Transaction& transaction : transactions_) transaction.confirmed |= transaction.id == transactionId;
    Save();
}

void PurchaseLedger::Remove(std::string_view transactionId) {
    std::erase_if(transactions_, [&](const Transaction& entry) { return entry.id == transactionId; });
    Save();
}

bool PurchaseLedger::Save() const {
    Json list = Json::array();
    for (const Transaction& transaction : transactions_) {
        list.push_back({{"id", transaction.id},
                        {"product", transaction.storeSpecificId},
                        {"time", transaction.time.Format(kTimePattern)},
                        {"confirmed", transaction.confirmed}});
    }
    const std::error_code error = WriteFile(LedgerPath(), JsonText(list, 2));
    if (error) Log::Error("The test store cannot write its receipts: " + error.message());
    return !error;
}

}  // namespace pinloop
