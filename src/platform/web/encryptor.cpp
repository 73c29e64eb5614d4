/*
 * Turns text into Base64 of AES-CBC blocks and back. `Encrypt` pads, fills the last block with
 * zeros, encrypts and encodes; `Decrypt` undoes these steps in reverse, so a change on one side
 * needs its counterpart on the other. `EncodeWithKey` stands apart: it is a plain XOR with a
 * repeated key and uses no AES.
 */
#include "platform/web/encryptor.h"

#include "engine/core/text.h"
#include "engine/data/settings.h"
#include "foundation/crypto/crypto.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/extensions/string_ext.h"

namespace pinloop {
namespace {

constexpr size_t kBlockSize = Crypto::kAesBlockSize;
constexpr const char* kKeySetting = "controlCenter.cipherKey";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

void Encryptor::Describe(TypeInfo& type) {
    // The overloads cannot be registered by name alone, so lambdas pick one, and the `+` turns
    // each into a plain function pointer.
    type.Static(
            "Encrypt", +[](std::string_view s) { return Encrypt(s); })
        .Static(
            "Decrypt", +[](std::string_view s) { return Decrypt(s); })
        .Static("PKCS7_Pad", &PKCS7_Pad)
        .Static(
            "EncodeWithKey", +[](std::string_view text,
                                 std::string_view key) { return EncodeWithKey(text, key).value_or(""); })
        .Static("PKCS7_UnPad", &PKCS7_UnPad);
}

std::optional<std::string> Encryptor::Encrypt(std::string_view s) {
    const std::string key = Settings::GetString(kKeySetting);
    return Encrypt(s, key, key);
}

std::optional<std::string> Encryptor::Decrypt(std::string_view s) {
    const std::string key = Settings::GetString(kKeySetting);
    return Decrypt(s, key, key);
}

std::optional<std::string> Encryptor::Encrypt(std::string_view s, std::string_view key, std::string_view iv) {
    std::string plain = PKCS7_Pad(s);
    // Matters for text beyond ASCII: "é" is one UTF-16 unit but two bytes, so 15 bytes of padding
    // make 17, which are filled up to 32. Five ASCII letters get 11 and are already at 16.
    plain.resize((plain.size() + kBlockSize - 1) / kBlockSize * kBlockSize, '\0');
    const auto encrypted = Crypto::AesCbc(Crypto::Direction::Encrypt, plain, key, iv);
    if (!encrypted) return std::nullopt;
    return StringExt::Base64Encode(*encrypted);
}

std::optional<std::string> Encryptor::Decrypt(std::string_view s, std::string_view key, std::string_view iv) {
    const auto encrypted = StringExt::Base64Decode(s);
    auto plain = encrypted ? Crypto::AesCbc(Crypto::Direction::Decrypt, *encrypted, key, iv) : std::nullopt;
    if (!plain) return std::nullopt;

    if (plain->starts_with(kByteOrderMark)) plain->erase(0, kByteOrderMark.size());
    // The padding never ends in a zero, so zeros at the end can only be the filling of the last block.
    plain->erase(plain->find_last_not_of('\0') + 1);
    return PKCS7_UnPad(*plain);
}

std::string Encryptor::PKCS7_Pad(std::string_view text) {
    // From 1 to a whole block: a text of 16 units gets 16 more bytes, so there is always a count
    // to read back.
    const size_t count = kBlockSize - StringExt::ToUtf16(text).size() % kBlockSize;
    return std::string(text).append(count, static_cast<char>(count));
}

std::optional<std::string> Encryptor::PKCS7_UnPad(std::string_view padded) {
    Debugger::Assert(StringExt::ToUtf16(padded).size() % kBlockSize == 0);
    // Each padding byte decodes to one character, so the last character says how many to cut: 16
    // characters ending in 11 leave 5.
    std::u32string characters = DecodeUtf8(padded);
    // `Decrypt` passes an empty text when the blocks held nothing but zeros. A count above the
    // length would make the subtraction below wrap around.
    if (characters.empty() || characters.back() > characters.size()) return std::nullopt;
    characters.resize(characters.size() - characters.back());
    return EncodeUtf8(characters);
}

std::optional<std::string> Encryptor::EncodeWithKey(std::string_view text, std::string_view key) {
    // An empty key would mean a remainder by zero below.
    if (key.empty()) return std::nullopt;
    const std::u16string keyUnits = StringExt::ToUtf16(key);
    std::string bytes;
    for (const char16_t unit : StringExt::ToUtf16(text)) {
        // Each unit adds one byte, so the size of `bytes` is also the position in the text. With a
        // key of two units, the third character meets the first key unit again.
        bytes += static_cast<char>(unit ^ keyUnits[bytes.size() % keyUnits.size()]);
    }
    return StringExt::Base64Encode(bytes);
}

}  // namespace pinloop
