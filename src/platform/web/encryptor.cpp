#include "platform/web/encryptor.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/core/text.h"
#include "engine/data/settings.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/extensions/string_ext.h"

namespace pinloop {
namespace {

constexpr size_t kBlockSize = 16;
constexpr const char* kKeySetting = "controlCenter.cipherKey";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

enum class Direction { Decrypt, Encrypt };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

const EVP_CIPHER* CipherFor(std::string_view key) {
    for (const EVP_CIPHER* cipher : {EVP_aes_128_cbc(), EVP_aes_192_cbc(), EVP_aes_256_cbc()}) {
        if (key.size() == static_cast<size_t>(EVP_CIPHER_get_key_length(cipher))) return cipher;
    }
    return nullptr;
}

std::optional<std::string> RunCipher(Direction direction, std::string_view blocks, std::string_view key,
                                     std::string_view iv) {
    const EVP_CIPHER* cipher = CipherFor(key);
    if (!cipher || iv.size() != kBlockSize || blocks.size() % kBlockSize != 0) return std::nullopt;

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                             EVP_CIPHER_CTX_free);
    std::string output(blocks.size(), '\0');
    int written = 0;
    const bool done = context &&
                      EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(iv),
                                        direction == Direction::Encrypt) &&
                      EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
                      EVP_CipherUpdate(context.get(), reinterpret_cast<unsigned char*>(output.data()),
                                       &written, Bytes(blocks), static_cast<int>(blocks.size()));
    if (!done) return std::nullopt;
    return output;
}

}  // namespace

void Encryptor::Describe(TypeInfo& type) {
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
    plain.resize((plain.size() + kBlockSize - 1) / kBlockSize * kBlockSize, '\0');
    const auto encrypted = RunCipher(Direction::Encrypt, plain, key, iv);
    if (!encrypted) return std::nullopt;
    return StringExt::Base64Encode(*encrypted);
}

std::optional<std::string> Encryptor::Decrypt(std::string_view s, std::string_view key, std::string_view iv) {
    const auto encrypted = StringExt::Base64Decode(s);
    auto plain = encrypted ? RunCipher(Direction::Decrypt, *encrypted, key, iv) : std::nullopt;
    if (!plain) return std::nullopt;

    if (plain->starts_with(kByteOrderMark)) plain->erase(0, kByteOrderMark.size());
    // The padding never ends in a zero, so zeros at the end can only be the filling of the last block.
    plain->erase(plain->find_last_not_of('\0') + 1);
    return PKCS7_UnPad(*plain);
}

std::string Encryptor::PKCS7_Pad(std::string_view text) {
    const size_t count = kBlockSize - StringExt::ToUtf16(text).size() % kBlockSize;
    return std::string(text).append(count, static_cast<char>(count));
}

std::optional<std::string> Encryptor::PKCS7_UnPad(std::string_view padded) {
    Debugger::Assert(StringExt::ToUtf16(padded).size() % kBlockSize == 0);
    std::u32string characters = DecodeUtf8(padded);
    if (characters.empty() || characters.back() > characters.size()) return std::nullopt;
    characters.resize(characters.size() - characters.back());
    return EncodeUtf8(characters);
}

std::optional<std::string> Encryptor::EncodeWithKey(std::string_view text, std::string_view key) {
    if (key.empty()) return std::nullopt;
    const std::u16string keyUnits = StringExt::ToUtf16(key);
    std::string bytes;
    for (const char16_t unit : StringExt::ToUtf16(text)) {
        bytes += static_cast<char>(unit ^ keyUnits[bytes.size() % keyUnits.size()]);
    }
    return StringExt::Base64Encode(bytes);
}

}  // namespace pinloop
