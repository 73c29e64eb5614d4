/*
 * Converts between the wallet's stored JSON text and a list of ids with counts, keeping whatever
 * pairs are readable and flagging the rest.
 */
#include "monetisation/wallet/wallet_format.h"

#include <limits>

#include "engine/core/text.h"
#include "engine/data/json.h"

namespace pinloop {
namespace {

bool FitsInt(const Json& value) {
    // Compared as double, which holds each int exactly, so 2147483647 passes and 2147483648 does
    // not.
    return value.is_number() && value.get<double>() >= std::numeric_limits<int>::min() &&
           value.get<double>() <= std::numeric_limits<int>::max();
}

std::string QuotedAscii(const std::string& text) {
    // With the replace handler, invalid UTF-8 becomes a replacement character instead of throwing.
    return Json(text).dump(-1, ' ', /*ensure_ascii=*/true, Json::error_handler_t::replace);
}

}  // namespace

std::optional<StoredWallet> StoredWallet::Parse(std::string_view text) {
    const std::optional<Json> list = ParseJson(text);
    if (!list || !list->is_array()) return std::nullopt;

    StoredWallet stored{.damaged = list->size() % 2 != 0};
    // Stepping by two keeps later pairs aligned after a bad one. ["coin", 25, "gem"] yields coin
    // with 25, and the odd size marks it damaged.
    for (size_t i = 0; i + 1 < list->size(); i += 2) {
        const Json &id = (*list)[i], &count = (*list)[i + 1];
        if (id.is_string() && FitsInt(count)) {
            stored.counts.push_back({id, count});
        } else {
            stored.damaged = true;
        }
    }
    return stored;
}

std::string StoredWallet::ToText() const {
    std::vector<std::string> elements;
    for (const StoredCount& entry : counts) {
        elements.push_back(QuotedAscii(entry.id));
        elements.push_back(std::to_string(entry.count));
    }
    return "[" + Join(elements, ", ") + "]";
}

}  // namespace pinloop
