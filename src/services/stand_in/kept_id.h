// An id that a service hands out once per install.
#pragma once

#include <string>

namespace pinloop {

// The content of that file in the data folder; the first call fills it with `length` random hexadecimal
// digits.
std::string KeptId(const std::string& fileName, size_t length);

}  // namespace pinloop
