/*
 * The parts of the coder that don't depend on a type. The split items are views into the input,
 * which must outlive them.
 */
#include "foundation/storage/object_graph.h"

namespace pinloop {

void GraphCoder::Require(bool condition, const char* complaint) {
    if (!condition) throw SerializationError(complaint);
}

std::string GraphCoder::JoinList(const std::vector<std::string>& items) {
    std::string bytes;
    // The items "ab" and "" become "2:ab0:". The length lets an item hold any bytes, colons
    // included.
    for (const std::string& item : items) bytes += std::to_string(item.size()) + ':' + item;
    return bytes;
}

std::vector<std::string_view> GraphCoder::SplitList(std::string_view bytes) {
    std::vector<std::string_view> items;
    while (!bytes.empty()) {
        const size_t colon = bytes.find(':');
        Require(colon != std::string_view::npos, "A list is malformed.");
        const auto length = ParseNumber<size_t>(bytes.substr(0, colon));
        bytes.remove_prefix(colon + 1);
        // Needed because `substr` would quietly return a shorter item.
        Require(length <= bytes.size(), "A list is cut short.");
        items.push_back(bytes.substr(0, length));
        bytes.remove_prefix(length);
    }
    return items;
}

std::optional<std::string_view> GraphReader::FindField(const Items& items, std::string_view name) {
    // Names sit at even positions with their values behind them, and the first match wins.
    for (size_t i = 0; i + 1 < items.size(); i += 2) {
        if (items[i] == name) return items[i + 1];
    }
    return std::nullopt;
}

}  // namespace pinloop
