// Packs request parameters into the one encrypted query value that the control center reads.
#pragma once

#include "services/stand_in/journal.h"

namespace pinloop {

class WWWZentro final {
public:
    // Names and values are joined as they are, without escaping. Nothing when the cipher key is unusable.
    static std::optional<std::string> GetParametar(const TextPairs& parameters);
};

}  // namespace pinloop
