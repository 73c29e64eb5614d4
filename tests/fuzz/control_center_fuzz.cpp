// The control center's answer, from the cipher to the gifts. No mutation gets through the cipher, so an input
// is taken both for the body as it arrives and for the text inside it.
#include "engine/core/text.h"
#include "engine/data/prefs.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/store_game.h"
#include "monetisation/wallet/wallet.h"
#include "platform/control_center/control_center.h"
#include "platform/core/profile.h"
#include "platform/web/encryptor.h"
#include "services/stand_in/sheet.h"

namespace pinloop {
namespace {

// Mixes what the parser has to accept: idx and amount as text and as numbers, titles with URL
// escapes, and a message without an item.
constexpr const char* kGifts =
    R"({"protocolVer":"2.1","userLv":17408,"message":[{"idx":"g1","title":"A+gift","desc":"For%20you",)"
    R"("item":"coin","amount":"100"},{"idx":2,"item":"coin_small_pkg","amount":3},{"idx":"n","desc":"News"}]})";

void CheckCipher(std::string_view bytes) {
    // The result is of no interest; arbitrary bytes just must not make it throw or crash.
    Encryptor::Decrypt(bytes);
    // The cipher carries text, and drops a byte order mark.
    const std::string text = EncodeUtf8(DecodeUtf8(bytes));
    if (text.starts_with("\uFEFF")) return;
    Require(Encryptor::Decrypt(Encryptor::Encrypt(text).value()) == text, "a text survives the cipher");
}

class Answer final : public FuzzTarget {
    Inputs Seeds() override {
        return {kGifts, Encryptor::Encrypt(kGifts).value(), R"({"userLv":"1024","message":null})",
                R"({"message":[{"idx":"wallet_inventory","item":"gamemoney","amount":"2147483647"}]})"};
    }

    void Run(std::string_view bytes) override {
        CheckCipher(bytes);
        if (const auto data = ControlCenter::ParseControlCenterInfo(std::string(bytes))) {
            Profile::SetUserLv(data->userLv);
            for (const ControlCenter::Msg& msg : data->message) Deliver(msg);
            // Restores the level so that one input's answer does not affect the next.
            Profile::SetUserLv(Profile::DEFAULT_USER_LV);
        }
    }

    void Deliver(const ControlCenter::Msg& msg) {
        constexpr int kCoins = 9;
        // Each message starts from the same nine coins, whatever the one before it gave.
        StoreGame::LoadWallet(fmt::format(R"(["coin", {}])", kCoins));
        // The idx comes from outside and becomes the key that marks a gift as used, so it must not
        // coincide with a key already in store.
        Require(!Prefs::HasKey(msg.idx), "a message overwrites no preference");

        ControlCenter::InvokeMessageCallback(msg);
        // Gives an alert two frames to appear, and after the tap two more to go away.
        game_.Step(2);
        if (Sheet::Top()) game_.Tap(Sheet::kOkButton);
        game_.Step(2);
        Require(!Sheet::Top(), "an alert can be closed, however long its text");

        const int coins = Wallet::GetItemCount(Wallet::kCoin);
        // An amount of 2147483647 on top of nine coins would overflow an int, and the lower bound
        // catches a negative result.
        Require(coins >= kCoins && coins < kInfiniteCount,
                "a gift neither takes coins nor makes them endless");
        Require(coins == kCoins || Prefs::HasKey(msg.idx), "a gift is marked as used");
        // Without this, a later message with the same idx would fail the check for an existing key
        // above.
        Prefs::DeleteKey(msg.idx);
    }

    StoreGame game_;
};

}  // namespace

std::unique_ptr<FuzzTarget> ControlCenterTarget() { return std::make_unique<Answer>(); }

}  // namespace pinloop
