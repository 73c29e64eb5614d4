// String helpers. Texts are UTF-8; letter case and numbers never depend on the user's locale.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pinloop {

// Keeps empty pieces, so n separators always give n + 1 pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

// The whole text, but for white space around it, must be the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// "True" or "False".
std::string BoolText(bool value);

// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEscape(std::string_view text);
// Decodes "%XX", and "+" as a blank.
std::string UrlUnescape(std::string_view text);

// A malformed sequence decodes as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace pinloop
