#include "foundation/diagnostics/json_error.h"

#include <fmt/format.h>

#include "foundation/diagnostics/debugger.h"

namespace pinloop {
namespace {

// The digits after `label` in the parser's message, which names the place as "line 3, column 7".
std::string NumberAfter(std::string_view label, const std::string& message) {
    const size_t found = message.find(label);
    if (found == std::string::npos) return "0";
    const size_t start = found + label.size();
    return message.substr(start, message.find_first_not_of("0123456789", start) - start);
}

}  // namespace

void LogJsonError(std::string_view reader, const std::string& error) {
    Debugger::LogError(fmt::format("{} JsonDeserializationException : {} on Line:{}  Col:{}", reader, error,
                                   NumberAfter("line ", error), NumberAfter("column ", error)));
}

}  // namespace pinloop
