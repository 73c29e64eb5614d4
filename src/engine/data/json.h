// JSON that keeps the order of its members, and a reader that is safe on text from outside.
// The library is slow to compile: include this from source files only.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace pinloop {

using Json = nlohmann::ordered_json;

// Nothing for malformed or absurdly nested text; `error` then says why.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

// Compact unless `indent` is given. Bytes that are not UTF-8 are replaced, never thrown at.
std::string JsonText(const Json& value, int indent = -1);

}  // namespace pinloop
