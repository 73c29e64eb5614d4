// The log line for a JSON resource that cannot be read.
#pragma once

#include <string>
#include <string_view>

namespace pinloop {

// `error` is what `ParseJson` gave; `reader` names who was reading.
void LogJsonError(std::string_view reader, const std::string& error);

}  // namespace pinloop
