/*
 * Drives push messages three ways: by handing data straight to Push, by dropping JSON files into
 * the local service's inbox folder and letting time pass, and by calling a PushServiceDummyImpl
 * directly. The outcome is read from the wallet, the prefs, the analytics state and the log.
 * PushTest adds no set-up to OnlineTest, so a test calls Boot or Start itself before it uses the
 * service.
 */
#include "platform/push/push.h"

#include "platform/online_test.h"
#include "platform/push/push_service_impl.h"
#include "services/analytics/analytics_service.h"

namespace pinloop {
namespace {

using PushTest = OnlineTest;

TEST_F(PushTest, OnlyASoundGiftReachesTheSubscribers) {
    Boot();
    Push::AddMessageHandler(Owner::Nobody(), &Push::ProcessGainItem);
    // A row spoils one thing: the item, or the amount by being below 1, no number, or twenty
    // digits, more than 64 bits hold. Its own complaint and the general one must each appear once.
    const std::vector<std::array<std::string, 3>> faults{
        {"adfree", "5", "itemKey_is_wrong"},
        {"coin", "0", "item_amount_<=_0"},
        {"coin", "-1", "item_amount_<=_0"},
        {"coin", "five", "amount_value___wrong_format"},
        {"coin", "99999999999999999999", "amount_value___overflow"}};
    for (const auto& [item, amount, complaint] : faults) {
        ClearLog();
        Push::ProcessMessageData({{"item", item}, {"amount", amount}});
        EXPECT_EQ(Logged(complaint), 1) << amount;
        EXPECT_EQ(Logged("Message_is_wrong_format"), 1) << amount;
    }
    ClearLog();
    const std::filesystem::path inbox = dataFolder() / LocalPushService::kInboxFolder;
    ASSERT_FALSE(
        WriteFile(inbox / "alert.json", R"({"notification": {"title": "Hi", "body": "Come back"}})"));
    ASSERT_FALSE(WriteFile(inbox / "gift.json", R"({"data": {"item": "coin", "amount": "5"}})"));
    Advance(1.5f);
    // Exactly 5, so neither the rows above nor the notification without data paid anything.
    EXPECT_EQ(ToyWallet::Count("coin"), 5);
    EXPECT_EQ(Logged("ZTCommon.Push"), 0);
}

TEST_F(PushTest, TheSettingIsStoredAndToldToAnalytics) {
    const auto property = [] { return State<LocalAnalyticsService>().user().properties["noti"]; };
    Boot([] { Prefs::SetInt("push_noti", 2); });
    // A stored 2 reads as off.
    EXPECT_FALSE(Push::Enable());
    EXPECT_EQ(property(), "0");
    Push::SetEnable(true);
    EXPECT_EQ(Prefs::GetInt("push_noti"), 1);
    EXPECT_EQ(property(), "1");
}

TEST_F(PushTest, TheTokenReachesAnalyticsButNeverTheLog) {
    Boot(&LogLocally);
    Push::Enable();
    Advance(1.5f);
    const std::string token = Platform::PushDeviceToken();
    EXPECT_THAT(Events(), testing::Contains("devicetoken v1=" + token));
    EXPECT_EQ(Logged("devicetoken : "), 1);
    // substr throws when it starts past the end, so the token must have at least 128 characters.
    // Searching for pieces also catches a token logged in part.
    for (const size_t start : {0u, 64u, 128u}) EXPECT_EQ(Logged(token.substr(start, 16)), 0);
}

TEST_F(PushTest, TheDoubleRecordsTopicsAndDeliversAnEmptyMessage) {
    Start();
    PushServiceDummyImpl dummy;
    dummy.Subscribe("a");
    dummy.Subscribe("b");
    dummy.UnSubscribe("b");
    // A topic that was never subscribed is still recorded, as false.
    dummy.UnSubscribe("c");
    EXPECT_EQ(dummy.topics, (std::map<std::string, bool>{{"a", true}, {"b", false}, {"c", false}}));

    const Trackable owner;
    int calls = 0;
    dummy.AddMessageHandler(owner, [&](const PushMessage&) { ++calls; });
    dummy.DoAction();
    dummy.RemoveMessageHandler(owner);
    dummy.DoAction();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Logged("call event handler"), 1);
}

}  // namespace
}  // namespace pinloop
