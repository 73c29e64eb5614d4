/*
 * Checks the text cipher in both directions against fixed vectors, then the input it turns down,
 * the source of its key and the escaping of request parameters. Refusals come back as an empty
 * optional.
 */
#include "platform/web/encryptor.h"

#include "platform/web/www_zentro.h"
#include "support/game_test.h"

namespace pinloop {
namespace {

using EncryptorTest = GameTest;

// Made with `openssl enc -aes-128-cbc -base64` and the default key; the last two padded by hand, with -nopad.
TEST_F(EncryptorTest, MatchesTheVectorsBothWays) {
    // Sixteen bytes fill a block exactly and still gain a second one for padding. The last two
    // texts are 6 and 4 bytes in UTF-8, yet they also take two blocks, where padding by byte count
    // would need one.
    const TextPairs vectors{{"a=1&b=2", "3Ajq0PER+jbOM7nEdv90wA=="},
                            {"", "7qvSs6l5Vkr34Vop35M54g=="},
                            {"0123456789abcdef", "A/LJqHfH8vJNb4YShi5Xf8CpmI0D9C0ovnB173c+JC0="},
                            {"선물", "EUPMQ4Oi2QuvftfEj0n3Yc0xiNsufbdACvcJzq/um68="},
                            {"🎁", "/ttR7aRCBGhZ4gViJU6aMCjfapkXrXsjpqWjWxiM3Y4="}};
    for (const auto& [plain, encrypted] : vectors) {
        EXPECT_EQ(Encryptor::Encrypt(plain), encrypted);
        EXPECT_EQ(Encryptor::Decrypt(encrypted), plain);
    }
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(EncryptorTest, RefusesWhatItCannotHaveMade) {
    constexpr const char* kImpossiblePadding = "Q8L248qLSTJhnv2cm02+Xg==";
    // In turn: nothing at all, characters outside Base64, three bytes where a multiple of 16 is
    // needed, and whole blocks with bad padding.
    for (const char* text : {"", "<html>", "YWJj", kImpossiblePadding}) {
        EXPECT_EQ(Encryptor::Decrypt(text), std::nullopt) << text;
    }
}

TEST_F(EncryptorTest, TakesItsKeyFromTheSettings) {
    Settings::Set("controlCenter.cipherKey", "0000111122223333");
    EXPECT_EQ(Encryptor::Encrypt("a"),
              Encryptor::Encrypt("a", "0000111122223333", "0000111122223333").value());
    // Five characters, where AES-128 needs a key of 16 bytes.
    Settings::Set("controlCenter.cipherKey", "short");
    EXPECT_EQ(Encryptor::Encrypt("a"), std::nullopt);
}

TEST_F(EncryptorTest, EncodesWithARepeatedKey) {
    // XOR with the key repeated: 0x61^0x20 is 'A', 0x62^0x01 is 'c', and 0x63^0x20 is 'C' again
    // from the first key byte. Base64 then gives QWND.
    EXPECT_EQ(Encryptor::EncodeWithKey("abc", "\x20\x01"), "QWND");  // "AcC"
    EXPECT_EQ(Encryptor::EncodeWithKey("abc", ""), std::nullopt);
}

TEST_F(EncryptorTest, ParametersAreEscapedInLowerCase) {
    // The first vector again, with '+' and '=' escaped as %2b and %3d.
    EXPECT_EQ(WWWZentro::GetParametar({{"a", "1"}, {"b", "2"}}), "3Ajq0PER%2bjbOM7nEdv90wA%3d%3d");
}

}  // namespace
}  // namespace pinloop
