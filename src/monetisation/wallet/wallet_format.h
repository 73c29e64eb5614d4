// The stored form of the wallet: a JSON array in which ids and counts alternate, such as ["coin", 25].
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pinloop {

struct StoredCount {
    std::string id;
    int count = 0;
};

struct StoredWallet {
    // Nothing unless the text is a JSON array.
    static std::optional<StoredWallet> Parse(std::string_view text);
    std::string ToText() const;

    std::vector<StoredCount> counts;
    // The text held something that is not an id with a count in the range of an int. That part was left out.
    bool damaged = false;
};

}  // namespace pinloop
