// The one wrapper of the cryptography library: Base64, MD5 digests and AES in CBC mode.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pinloop {

class Crypto final {
public:
    enum class Direction { Decrypt, Encrypt };

    static constexpr size_t kAesBlockSize = 16;

    static std::string Base64Encode(std::string_view bytes);
    // Three bytes for each four characters, padding included: the caller drops what the padding stands for.
    // The text must be Base64 without white space, in whole groups of four.
    static std::string Base64DecodeGroups(std::string_view text);

    // In lower-case hexadecimal.
    static std::optional<std::string> Md5Hex(std::string_view bytes);

    // Whole blocks in, whole blocks out, without padding. Nothing for a key that is not 16, 24 or 32 bytes
    // long, a vector that is not one block, or a text that is not whole blocks.
    static std::optional<std::string> AesCbc(Direction direction, std::string_view blocks,
                                             std::string_view key, std::string_view iv);
};

}  // namespace pinloop
