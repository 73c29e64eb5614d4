/*
 * Looks up request members by name and converts their text on each read, with a default for what
 * is absent.
 */
#include "automation/protocol/params.h"

#include <cmath>
#include <limits>

#include "engine/core/text.h"

namespace pinloop {

std::string Params::Text(std::string_view name) const {
    const auto found = members_.find(name);
    return found == members_.end() ? "" : found->second.text;
}

float Params::Number(std::string_view name) const {
    const double number = ParseDouble(Text(name)).value_or(0);
    // Converting a double beyond float's range is undefined, so 1e39 gives 0; NaN fails the
    // comparison and gives 0 too.
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : 0;
}

bool Params::Flag(std::string_view name) const { return ToLower(Text(name)) == "true"; }

std::any Params::Value(std::string_view name) const {
    const auto found = members_.find(name);
    return found == members_.end() ? std::any() : found->second.value;
}

}  // namespace pinloop
