// Gifts from the control center and from push messages, all the way into the real wallet.
#include "monetisation/monetisation_test.h"
#include "monetisation/store/tillbox_context.h"
#include "platform/control_center/control_center.h"
#include "platform/push/push.h"
#include "platform/web/encryptor.h"
#include "support/loopback_server.h"

namespace pinloop {
namespace {

using testing::ElementsAre;

class GiftTest : public MonetisationTest {
protected:
    // The answer comes over a real local connection, so the game has to be pumped until it is in.
    // Settling then gives the sheet time to open.
    void AwaitAnswer() {
        ASSERT_TRUE(PumpUntil([] { return !ControlCenter::IsDataDownLoading(); }));
        Settle();
    }
};

TEST_F(GiftTest, EachOfTheControlCentersLandsExactlyOnceAcrossCrashes) {
    // Every request gets the same three messages, so after each restart only what the game has
    // saved keeps a gift from being given again.
    const LoopbackServer server([](const std::string&) {
        constexpr const char* kKey = "b7d41e09b7d41e09";
        constexpr const char* kAnswer = R"({"userLv": 1024, "message": [
            {"idx": "wallet_inventory", "item": "coin", "amount": "1"},
            {"idx": "first", "item": "coin", "amount": "100"},
            {"idx": "second", "item": "coin", "amount": "20"}]})";
        return LoopbackServer::Reply{Encryptor::Encrypt(kAnswer, kKey, kKey).value()};
    });
    settings["host.controlCenter"] = server.url();
    Boot();
    // Each start offers one gift, and the crash right after it is accepted shows that the gift and
    // its mark are already stored.
    for (const char* offer : {"Coin x 100", "Coin x 20"}) {
        AwaitAnswer();
        ASSERT_EQ(OpenSheet(), "AlertSheet");
        EXPECT_EQ(Sheet::Top()->content().body, offer);
        Tap(Sheet::kOkButton);
        Settle();
        CrashAndRestart();
    }
    AwaitAnswer();
    EXPECT_EQ(OpenSheet(), "");
    // One request for each start: the first and the two restarts.
    EXPECT_EQ(server.requests().size(), 3u);
    // A new wallet holds 9 coins, and 9 + 100 + 20 = 129. The first message, worth 1 coin, is
    // neither offered nor paid.
    EXPECT_EQ(Coins(), 129);
    EXPECT_THAT(Events("Tillbox_Earn"), ElementsAre("coin|100|109|initial|ControlCenter_first|0",
                                                    "coin|20|129|initial|ControlCenter_second|0"));
}

TEST_F(GiftTest, APackageGivesItsShopItemsRewardsAndAPushGiftNeedsAnItemThatIsHeld) {
    Boot();
    Context::Tillbox()->inventoryItems.push_back({.id = "coin_small_pkg"});
    ControlCenter::UseMessage({.idx = "package", .item = "coin_small_pkg", .amount = "2"});
    for (const char* item : {"coin", "adfree"}) {
        Push::ProcessGainItem(Push::Msg({{"item", item}, {"amount", "5"}}));
    }
    CrashAndRestart();
    // 9 coins at the start, 2 packages of 30 and 5 from the push message make 74.
    EXPECT_EQ(Coins(), 74);
    // The player holds no such item, so the push message for it gives nothing.
    EXPECT_EQ(Wallet::GetItemCount("adfree"), 0);
}

}  // namespace
}  // namespace pinloop
