/*
 * Wraps OpenSSL calls for Base64, MD5 and AES-CBC, taking and returning bytes as strings. Output
 * strings are sized before each call, because the library writes straight into their buffers. The
 * digest and the cipher report failure as an empty optional.
 */
#include "foundation/crypto/crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <memory>

namespace pinloop {
namespace {

constexpr size_t kMd5Bytes = 16;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

const EVP_CIPHER* CipherFor(std::string_view key) {
    for (const EVP_CIPHER* cipher : {EVP_aes_128_cbc(), EVP_aes_192_cbc(), EVP_aes_256_cbc()}) {
        if (key.size() == static_cast<size_t>(EVP_CIPHER_get_key_length(cipher))) return cipher;
    }
    return nullptr;
}

}  // namespace

std::string Crypto::Base64Encode(std::string_view bytes) {
    // Rounds up to whole groups of three: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    std::string encoded((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Bytes(encoded), Bytes(bytes), static_cast<int>(bytes.size()));
    return encoded;
}

std::string Crypto::Base64DecodeGroups(std::string_view text) {
    std::string bytes(text.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Bytes(bytes), Bytes(text), static_cast<int>(text.size()));
    return bytes;
}

std::optional<std::string> Crypto::Md5Hex(std::string_view bytes) {
    std::array<unsigned char, kMd5Bytes> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        return std::nullopt;
    // Two digits for each byte keep leading zeros, so 10 prints as 0a and the text is always 32
    // characters long.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::optional<std::string> Crypto::AesCbc(Direction direction, std::string_view blocks, std::string_view key,
                                          std::string_view iv) {
    const EVP_CIPHER* cipher = CipherFor(key);
    // With padding turned off, a partial block could not be processed, so it is refused before any
    // work.
    if (!cipher || iv.size() != kAesBlockSize || blocks.size() % kAesBlockSize != 0) return std::nullopt;

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                             EVP_CIPHER_CTX_free);
    // Without padding the output is as long as the input, and the update call also emits the last
    // block, so no final call follows.
    std::string output(blocks.size(), '\0');
    int written = 0;
    const bool done = context &&
                      EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(iv),
                                        direction == Direction::Encrypt) &&
                      EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
                      EVP_CipherUpdate(context.get(), Bytes(output), &written, Bytes(blocks),
                                       static_cast<int>(blocks.size()));
    if (!done) return std::nullopt;
    return output;
}

}  // namespace pinloop
