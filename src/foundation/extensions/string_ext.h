// Base64, query texts and wildcard matching.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pinloop {

// `Utf8` takes the string's bytes as they are, so it also serves for binary data.
enum class Encoding { Utf8, Ascii, Utf16LittleEndian };

class StringExt final {
public:
    static std::u16string ToUtf16(std::string_view text);

    static std::string Base64Encode(std::string_view text, Encoding encoding = Encoding::Utf8);
    // White space is skipped. Nothing for a text that is not Base64.
    static std::optional<std::string> Base64Decode(std::string_view text, Encoding encoding = Encoding::Utf8);
    static bool IsBase64String(std::string_view text);
    // "a=1&b=2"; nothing is unescaped.
    static std::map<std::string, std::string> parseQueryString(std::string_view text);
    // "*" is any run of characters and "?" any one; letter case is ignored.
    static bool Like(std::string_view text, std::string_view pattern);
};

}  // namespace pinloop
