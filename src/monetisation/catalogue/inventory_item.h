// A kind of item with a count: the starting count in the catalogue, the amount held in the wallet.
#pragma once

#include <limits>
#include <string>

namespace pinloop {

// This count, and every negative one, marks an item that never runs out.
inline constexpr int kInfiniteCount = std::numeric_limits<int>::max();

constexpr bool IsInfiniteCount(int count) { return count < 0 || count == kInfiniteCount; }

struct InventoryItem {
    bool IsInfinite() const { return IsInfiniteCount(count); }

    std::string id;
    std::string name;
    int count = 0;
    // Spent, like coins, rather than owned once.
    bool consumable = false;
    bool hidden = true;
};

}  // namespace pinloop
