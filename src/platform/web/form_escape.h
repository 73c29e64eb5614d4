// The URL escaping that the maker's servers expect.
#pragma once

#include <string>
#include <string_view>

namespace pinloop {

// As `UrlEscape`, but with "+" for a blank and lower-case hexadecimal digits.
std::string FormEscape(std::string_view text);

}  // namespace pinloop
