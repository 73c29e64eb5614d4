/*
 * Converts between UTF-8 text, UTF-16 and Base64, and parses query strings and wildcard patterns.
 * Encoding first turns the text into the bytes of the chosen encoding and then leaves the Base64
 * step to `Crypto`; decoding goes the other way, after checking alphabet and padding.
 */
#include "foundation/extensions/string_ext.h"

#include <algorithm>

#include "engine/core/text.h"
#include "foundation/crypto/crypto.h"

namespace pinloop {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char32_t kHighSurrogate = 0xD800, kLowSurrogate = 0xDC00, kSurrogateEnd = 0xE000,
                   kBeyond16Bits = 0x10000;

// For "TQ==" the last other character is at 1, so 4 - 2 = 2. If there is none, `npos + 1` wraps to
// 0 and the whole length counts as padding.
size_t PaddingOf(std::string_view text) { return text.size() - (text.find_last_not_of('=') + 1); }

// Takes code points when encoding but single bytes when decoding, so a two-byte UTF-8 character
// becomes one "?" in the first case and two in the second.
template <class Characters>
std::string AsciiOnly(const Characters& characters) {
    std::string ascii;
    for (const auto c : characters) ascii += static_cast<char32_t>(c) < 0x80 ? static_cast<char>(c) : '?';
    return ascii;
}

std::string LittleEndianBytes(std::u16string_view units) {
    std::string bytes;
    for (const char16_t unit : units) bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
    return bytes;
}

char32_t ByteAt(std::string_view bytes, size_t at) { return static_cast<unsigned char>(bytes[at]); }

std::string FromUtf16(std::string_view bytes) {
    std::u32string characters;
    // A single byte left over at the end is ignored.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char32_t unit = ByteAt(bytes, i) | ByteAt(bytes, i + 1) << 8;
        const bool afterHigh =
            !characters.empty() && characters.back() >= kHighSurrogate && characters.back() < kLowSurrogate;
        // Joins a surrogate pair: 0xD83D and 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        // A surrogate without its partner is kept as it is.
        if (afterHigh && unit >= kLowSurrogate && unit < kSurrogateEnd) {
            characters.back() =
                kBeyond16Bits + ((characters.back() - kHighSurrogate) << 10) + (unit - kLowSurrogate);
        } else {
            characters += unit;
        }
    }
    return EncodeUtf8(characters);
}

}  // namespace

std::u16string StringExt::ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t c : DecodeUtf8(text)) {
        if (c >= kBeyond16Bits) units += static_cast<char16_t>(kHighSurrogate + ((c - kBeyond16Bits) >> 10));
        // The low ten bits need no subtraction, because 0x10000 does not touch them: 0x1F600 gives
        // 0xD83D, then 0xDE00.
        units += static_cast<char16_t>(c >= kBeyond16Bits ? kLowSurrogate + (c & 0x3FF) : c);
    }
    return units;
}

std::string StringExt::Base64Encode(std::string_view text, Encoding encoding) {
    if (encoding == Encoding::Ascii) return Base64Encode(AsciiOnly(DecodeUtf8(text)));
    if (encoding == Encoding::Utf16LittleEndian) return Base64Encode(LittleEndianBytes(ToUtf16(text)));
    return Crypto::Base64Encode(text);
}

std::optional<std::string> StringExt::Base64Decode(std::string_view text, Encoding encoding) {
    std::string compact(text);
    std::erase_if(compact, [](char c) { return Trim({&c, 1}).empty(); });
    // `IsBase64String` lets three "=" pass, so the decoder sets its own limit of two.
    if (!IsBase64String(compact) || PaddingOf(compact) > 2) return std::nullopt;
    std::string bytes = Crypto::Base64DecodeGroups(compact);
    // Each "=" stands for one byte that the last group does not really hold.
    bytes.resize(bytes.size() - PaddingOf(compact));
    if (encoding == Encoding::Ascii) return AsciiOnly(bytes);
    return encoding == Encoding::Utf16LittleEndian ? FromUtf16(bytes) : bytes;
}

bool StringExt::IsBase64String(std::string_view text) {
    text = Trim(text);
    const size_t padding = PaddingOf(text);
    return text.size() % 4 == 0 && padding <= 3 &&
           text.substr(0, text.size() - padding).find_first_not_of(kAlphabet) == std::string_view::npos;
}

std::map<std::string, std::string> StringExt::parseQueryString(std::string_view text) {
    // Pairs are formed by position: "a=1&b=2" becomes a, 1, b, 2. Each pair therefore needs
    // exactly one "=", and a later duplicate key replaces the earlier value.
    const std::vector<std::string> parts = Split(ReplaceAll(text, "=", "&"), '&');
    std::map<std::string, std::string> pairs;
    for (size_t i = 0; i + 1 < parts.size(); i += 2) pairs[parts[i]] = parts[i + 1];
    return pairs;
}

bool StringExt::Like(std::string_view text, std::string_view pattern) {
    const std::u32string characters = DecodeUtf8(ToLower(text));
    // Whether the pattern so far matches the first n characters.
    std::vector<bool> matches(characters.size() + 1);
    // The empty pattern matches the empty text only.
    matches[0] = true;
    for (const char32_t wanted : DecodeUtf8(ToLower(pattern))) {
        if (wanted == U'*') {
            // "*" extends the shortest match so far to every longer length. For "ab" and "a*", "a"
            // leaves only length 1 matched, and "*" adds length 2.
            std::fill(std::find(matches.begin(), matches.end(), true), matches.end(), true);
            continue;
        }
        // Runs downwards so that `matches[n - 1]` still holds the result for the previous pattern
        // character.
        for (size_t n = characters.size(); n > 0; --n) {
            matches[n] = matches[n - 1] && (wanted == U'?' || wanted == characters[n - 1]);
        }
        matches[0] = false;
    }
    return matches.back();
}

}  // namespace pinloop
