// The text cipher of the control-center protocol: AES in CBC mode, as Base64.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/registry.h"

namespace pinloop {

// The protocol pads by 16-bit characters, not by bytes, and then fills the last block with zero bytes.
// Each operation gives nothing for a key of the wrong length or a text that it cannot have made.
class Encryptor final {
public:
    static void Describe(TypeInfo& type);

    // The setting "controlCenter.cipherKey" is both the key and the initialisation vector.
    static std::optional<std::string> Encrypt(std::string_view s);
    static std::optional<std::string> Decrypt(std::string_view s);
    static std::optional<std::string> Encrypt(std::string_view s, std::string_view key, std::string_view iv);
    static std::optional<std::string> Decrypt(std::string_view s, std::string_view key, std::string_view iv);

    static std::string PKCS7_Pad(std::string_view text);
    static std::optional<std::string> PKCS7_UnPad(std::string_view padded);

    // Base64 of the low byte of each character XOR the repeated key. It disguises; it does not protect.
    static std::optional<std::string> EncodeWithKey(std::string_view text, std::string_view key);
};

}  // namespace pinloop
