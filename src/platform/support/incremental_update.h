// Staged roll-out: new users get a feature at once, the others on a day spread by their advertising id.
#pragma once

#include <string_view>

namespace pinloop {

class IncrementalUpdate final {
public:
    // The first question about `id` fixes its day for good, 0 to `days` - 1 days ahead, under the preference
    // key `id`.
    static bool IsActive(std::string_view id, int days);
    // This device's slot, from 0 to `index` - 1.
    static int GetSeedIdx(int index);
};

}  // namespace pinloop
