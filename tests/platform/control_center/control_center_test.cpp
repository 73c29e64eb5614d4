/*
 * Drives the control center against a loopback HTTP server that plays the back-end, from the
 * encrypted query to the gift in the wallet. For the query made at start to reach that server,
 * Serve has to come before Boot, since it puts the address into the settings the game starts with.
 * AwaitAnswer then pumps until the download flag drops, and PressOk accepts the alert that follows
 * an answer. Other tests skip the query and hand messages to the parser, to UseMessage or
 * ShowAlert, or to the push inbox.
 */
#include "platform/control_center/control_center.h"

#include "platform/online_test.h"
#include "platform/web/encryptor.h"
#include "platform/web/zentro_request.h"
#include "services/push/push_service.h"
#include "support/loopback_server.h"

namespace pinloop {
namespace {

using Msg = ControlCenter::Msg;
using Reply = LoopbackServer::Reply;
using testing::ElementsAre;
using testing::IsEmpty;

// Made with `openssl enc -aes-128-cbc -base64` and the default key, from
// {"protocolVer":"2.1","userLv":17408,"message":[{"idx":"g1","title":"A+gift","desc":"For%20you",
// "item":"coin","amount":"100"}]}
constexpr const char* kGiftAnswer =
    "+ZXB+OjZtjxx8R+mFBfAWIJVNk0cSRn/BX0hZEw/eYkTk/91T1wlvmFxSYMCOR0xM/GsOjTgRDRQRldss6rSnQ0r"
    "LCkA5onPtILhTnwbesNhsSH3nhGBvVQ2n43+6vfvNml4pvTvu9QwfgHG0QHW+lhjTV7XvBhaHut99DFbviE=";

// The amount is text, as in the JSON, so that a case can also pass words or a negative number.
Msg Gift(std::string idx, std::string item, std::string amount) {
    return {std::move(idx), "Title", "", std::move(item), std::move(amount), "", ""};
}

class ControlCenterTest : public OnlineTest {
protected:
    void Serve(const Reply& reply) {
        // The handler keeps its own copy of the reply because it outlives the caller's argument.
        // Emplacing over a running server destroys that one first, so the request list starts
        // empty after each Serve.
        server.emplace([reply](const std::string&) { return reply; });
        settings["host.controlCenter"] = server->url();
    }

    // Passes at once when no query is running, so it can also follow a start that asks nothing. A
    // failed ASSERT in a helper returns from the helper only, and the test goes on.
    void AwaitAnswer() {
        ASSERT_TRUE(PumpUntil([] { return !ControlCenter::IsDataDownLoading(); }));
    }

    void PressOk() {
        // The alert needs some frames to appear after the answer or push, so the sheet must not be
        // read before this wait.
        ASSERT_TRUE(StepUntil([] { return Sheet::Top() != nullptr; }));
        TapSheet(Sheet::Top()->content().buttons.back().name);
    }

    void PostPush(std::string_view json) {
        // WriteFile yields something true on failure, hence the ASSERT_FALSE. Each post uses the
        // same file name, so the wait after it also keeps the next post from overwriting a message
        // not yet picked up.
        ASSERT_FALSE(WriteFile(dataFolder() / LocalPushService::kInboxFolder / "message.json", json));
        Advance(1.5f);
    }

    // Empty until Serve. Tests reset it to take the server away in the middle of a run.
    std::optional<LoopbackServer> server;
};

TEST_F(ControlCenterTest, TheQueryDecryptsToTheTenPairs) {
    Serve({});
    // Stored before the platform starts, so the query finds these values instead of making new
    // ones. InstallTime is already escaped and must go into the query as it is, not escaped a
    // second time.
    Boot([] {
        Prefs::SetString("UUID", "install-1");
        Prefs::SetString("DeviceUniqueId", "device-1");
        Prefs::SetString("InstallTime", "2020-01-02+03%3a04%3a05+GMT");
        Prefs::SetString("InstallVersion", "0.9");
    });
    AwaitAnswer();

    constexpr std::string_view kPath = "/api/v1/profile?data=";
    ASSERT_THAT(server->requests(), ElementsAre(testing::StartsWith(std::string(kPath))));
    const std::string data = UrlUnescape(server->requests()[0].substr(kPath.size()));
    // The expected ciphertext below can stop before the version because a CBC block depends only
    // on the text up to its own end. The 99 characters ahead of the version fill six whole 16-byte
    // blocks, and those 96 bytes are the 128 Base64 characters compared.
    EXPECT_EQ(Encryptor::Decrypt(data),
              "protocolVer=2.1&appId=pinloop&UUID=install-1&aid=device-1&it=2020-01-02+03%3a04%3a05+GMT&iv=0."
              "9&cv=" +
                  std::string(Application::Version()) + "&country=US&platform=go&device=phone");
    // The same text up to the version, which changes, through the `openssl` command.
    EXPECT_THAT(data,
                testing::StartsWith("oBrO7IhZzuoZWp/crbnkfJZwnzgqdaroxxdgWfs+IzNsHiWmfn3vIop5Rzu/HcdT"
                                    "FkvxcGqG17wYn+Xi6sF+l4Ip0n1g8dpDbrIwlmCncxDvYEQIcqd9i5XzDGHZ7c7u"));
}

// The server offers the same gift at every start. Closing the alert leaves the gift open,
// accepting it marks its idx as used, and the third start therefore shows nothing.
TEST_F(ControlCenterTest, AGiftIsGrantedExactlyOnceAcrossRestarts) {
    Serve({kGiftAnswer});
    Boot();
    AwaitAnswer();
    Settle();
    // The user word in the answer is applied on arrival, before the alert is accepted.
    EXPECT_TRUE(Profile::IsIapWhale());
    ASSERT_TRUE(Sheet::Top());
    // The answer holds "A+gift" and "For%20you", so both texts are unescaped before they are
    // shown. The item and amount are added as a line of their own.
    EXPECT_EQ(Sheet::Top()->content().title, "A gift");
    EXPECT_EQ(Sheet::Top()->content().body, "For you\nCoins x 100");
    SaveScreenshot("gift_alert");

    // Back closes the alert without accepting it, so nothing is granted and no mark is written.
    PressBack();
    Settle();
    EXPECT_EQ(ToyWallet::Count("coin"), 0);

    Restart();
    AwaitAnswer();
    PressOk();
    EXPECT_EQ(Prefs::GetString("wallet_where"), "ControlCenter_g1");

    // A crash skips the orderly shutdown, so the coins and the mark survive only if the grant
    // itself saved them.
    CrashAndRestart();
    AwaitAnswer();
    Settle();
    EXPECT_FALSE(Sheet::Top());
    EXPECT_EQ(ToyWallet::Count("coin"), 100);
    EXPECT_EQ(server->requests().size(), 3u);
}

TEST_F(ControlCenterTest, OnlyAPlainReturnToTheGameAsksAgain) {
    Serve({});
    Boot();
    AwaitAnswer();
    // The recover point is used up by the next return, which therefore asks nothing and leaves the
    // count at 1. The second trip has none and asks again.
    Platform::SetRecoverPoint("tillbox");
    LeaveAndReturn();
    AwaitAnswer();
    EXPECT_EQ(server->requests().size(), 1u);

    LeaveAndReturn();
    AwaitAnswer();
    EXPECT_EQ(server->requests().size(), 2u);
}

TEST_F(ControlCenterTest, ABadServerChangesNothingAndIsAskedAgain) {
    Boot([] { Profile::SetUserLv(2048); });
    // The last of these carries a valid gift, so only its status 500 can be the reason to refuse
    // it.
    std::vector<Reply> replies{{"<html>"}, {""}, {kGiftAnswer, 500}};
    // These decrypt correctly and fail later: broken JSON, a top level that is no object, a userLv
    // that is text or does not fit an int, and messages that are no array.
    for (const char* json :
         {"{", "null", "[1]", R"({"userLv":"high"})", R"({"userLv":1e99})", R"({"message":7})"}) {
        replies.push_back({Encryptor::Encrypt(json).value()});
    }
    for (const Reply& reply : replies) {
        Serve(reply);
        // The game is already running, so the new address has to go through Settings; the map that
        // Serve writes is for the next start.
        Settings::Set("host.controlCenter", server->url());
        ControlCenter::GetControlCenterInfo();
        AwaitAnswer();
        // One request per server also shows that the failure before it lowered the download flag,
        // since a raised flag would have turned this query away.
        EXPECT_EQ(server->requests().size(), 1u);
    }
    // With no server left, the last query fails at the connection.
    server.reset();
    ControlCenter::GetControlCenterInfo();
    AwaitAnswer();
    Settle();

    EXPECT_EQ(Profile::UserLv(), 2048);
    EXPECT_FALSE(Sheet::Top());
}

TEST_F(ControlCenterTest, OnlyOneQueryWaitsForASlowServer) {
    // A stalled reply keeps the query in flight for as long as the server exists.
    Serve({.body = "", .stall = true});
    Boot(&LogLocally);
    // The second call must come while the first request is under way, so its arrival is awaited
    // first.
    ASSERT_TRUE(PumpUntil([&] { return !server->requests().empty(); }));
    ControlCenter::GetControlCenterInfo();
    EXPECT_EQ(Logged("ControlCenter.GetControlCenterInfo isDataDownLoading"), 1);
    EXPECT_EQ(Logged("ZentroRequest.Get "), 1);

    // Closing the server breaks the stalled connection, which lets the query end and the flag
    // drop.
    server.reset();
    AwaitAnswer();
}

TEST_F(ControlCenterTest, NoQueryLeavesTheEuOrGoesWithAnUnusableKey) {
    Serve({kGiftAnswer});
    config.device.country = "DE";
    Boot([] { Profile::SetUserLv(2048); });
    // An EU start puts the stored 2048 back to 1024 without asking the server.
    EXPECT_EQ(Profile::UserLv(), 1024);
    AwaitAnswer();

    config.device.country = "US";
    // AES-128 needs a key of 16 bytes, and this one has five. The query is given up with a log
    // line instead of being sent.
    settings["controlCenter.cipherKey"] = "short";
    Restart();
    AwaitAnswer();
    EXPECT_EQ(Logged("cipher key"), 1);
    // The server was not replaced between the two runs, so the empty list covers both.
    EXPECT_THAT(server->requests(), IsEmpty());
}

TEST_F(ControlCenterTest, KeepsOnlyNewMessagesWithContentAndAHarmlessId) {
    Boot();
    // A used message is remembered as an entry in Prefs under its idx. That is why an idx equal to
    // a key the game stores for itself has to be refused: using it would overwrite that value.
    Prefs::SetInt("used", 1);
    Prefs::SetString("someRollOut", "03/12/2025 10:00:00");
    // A null entry is skipped without spoiling the rest, and a numeric idx or amount is read as
    // text, so 7 becomes "7".
    std::string messages = R"(null, {"idx":"blank"}, {"desc":"no id"}, {"idx":7, "item":"coin", "amount":5})";
    for (const char* idx :
         {"used", "wallet_inventory", "TOS_Agreed", "Targeting_Ads_Agreed", "mostrun3", "packs.0.levels.3",
          "com.zentro.pinloop.isRich", "someRollOut", "REWARD_3", "zentro_gift"}) {
        messages += std::string(R"(, {"desc":"text", "idx":")") + idx + "\"}";
    }
    const auto data = ControlCenter::ParseControlCenterInfo(R"({"message":[)" + messages + "]}");

    ASSERT_TRUE(data);
    EXPECT_THAT(data->message,
                ElementsAre(testing::Field(&Msg::idx, "7"), testing::Field(&Msg::idx, "zentro_gift")));
    // Of 14 entries two are kept and 12 dropped, but only nine refusals are logged, so some
    // entries are dropped without a word.
    EXPECT_EQ(Logged("refuses the message"), 9);
}

TEST_F(ControlCenterTest, WhatUsingAMessageGrantsAndMarks) {
    struct Case {
        Msg msg;
        int coins;
        bool marked;
    };
    // A starter_pkg unpacks to 50 coins, so two give 100. Two billion of them would overflow an
    // int and stop at 2147483646, one below its maximum. A negative or unreadable amount grants
    // nothing but still uses the message up, while a zero amount or an unknown item leaves it
    // unmarked. The TOS_Agreed case shows that UseMessage checks the idx itself and does not rely
    // on the parser.
    const std::vector<Case> cases{{Gift("plain", "coin", "5"), 5, true},
                                  {Gift("package", "starter_pkg", "2"), 100, true},
                                  {Gift("huge", "starter_pkg", "2000000000"), 2147483646, true},
                                  {Gift("zero", "coin", "0"), 0, false},
                                  {Gift("negative", "coin", "-5"), 0, true},
                                  {Gift("wordy", "coin", "many"), 0, true},
                                  {Gift("unknown", "gem", "5"), 0, false},
                                  {Gift("TOS_Agreed", "coin", "5"), 0, false}};
    Boot();
    for (const Case& each : cases) {
        // Each case counts from an empty wallet.
        Prefs::DeleteKey("wallet_coin");
        ControlCenter::UseMessage(each.msg);
        EXPECT_EQ(ToyWallet::Count("coin"), each.coins) << each.msg.idx;
        EXPECT_EQ(Prefs::HasKey(each.msg.idx), each.marked) << each.msg.idx;
    }
    // This package is not unpacked into coins but counted under its own name.
    ControlCenter::UseMessage(Gift("unsold", "other_pkg", "3"));
    EXPECT_EQ(ToyWallet::Count("other_pkg"), 3);
}

TEST_F(ControlCenterTest, AGiftThatCannotBeGrantedIsNotShown) {
    Boot();
    ControlCenter::ShowAlert(Gift("a", "gem", "5"));
    ControlCenter::ShowAlert(Gift("b", "coin", "many"));
    // Only a name: the catalogue has no such item, so pressing OK could grant nothing.
    ControlCenter::ShowAlert(Gift("c", "gamemoney", "5"));
    // Gives a wrongly queued alert the time to appear before the check.
    Settle();
    EXPECT_FALSE(Sheet::Top());
}

TEST_F(ControlCenterTest, PushMessagesTakeTheSamePath) {
    Boot();
    PostPush(R"({"data": {"title": "Hi", "desc": "Take it", "item": "coin", "amount": "3"}})");
    PressOk();
    EXPECT_EQ(ToyWallet::Count("coin"), 3);
    // A push without an idx gets "fbmessage", and accepting it leaves the mark under that key.
    EXPECT_EQ(Prefs::GetInt("fbmessage"), 1);

    std::vector<std::string> arrived;
    // The mark left by the first push does not hold back later ones with the same default idx, as
    // the last post shows.
    ControlCenter::SetOnMessageArrived([&](const Msg& msg) { arrived.push_back(msg.idx + ":" + msg.desc); });
    // Dropped for having neither text nor item; the next one is dropped for its idx. The third has
    // empty data, so its text comes from the notification's body.
    PostPush(R"({"data": {"title": "No text"}})");
    PostPush(R"({"data": {"idx": "TOS_Agreed", "title": "Hi", "desc": "Press OK"}})");
    PostPush(R"({"data": {}, "notification": {"title": "Hi", "body": "News"}})");
    EXPECT_THAT(arrived, ElementsAre("fbmessage:News"));
}

TEST_F(ControlCenterTest, PlainRequestsAndThoseWithoutACallbackAreSentToo) {
    Boot();
    // Served after Boot, so the query made at start goes elsewhere and the count of two belongs to
    // this test alone.
    Serve({"as it is"});
    std::string body;
    // Returns false without a callback, yet the request is still sent.
    EXPECT_FALSE(ZentroRequest::GET(server->url() + "/forgotten", nullptr));
    ZentroRequest::GET_Plain(server->url() + "/plain", [&](const std::string& text) { body = text; });
    // The two requests may finish in either order, so both the body and the count are awaited.
    ASSERT_TRUE(PumpUntil([&] { return !body.empty() && server->requests().size() == 2; }));
    EXPECT_EQ(body, "as it is");
}

}  // namespace
}  // namespace pinloop
