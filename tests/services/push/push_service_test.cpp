/*
 * Sends push messages by writing JSON files into the inbox folder of the local service, and checks
 * which of them reach a handler. Both the token and the messages arrive while the game is being
 * stepped, so each test registers first and then lets time pass.
 */
#include "services/push/push_service.h"

#include "engine/data/files.h"
#include "support/game_test.h"

namespace pinloop {
namespace {

class PushServiceTest : public GameTest {
protected:
    void Post(const std::string& name, std::string_view json) {
        // WriteFile returns an error, so false means that the file was written.
        ASSERT_FALSE(WriteFile(dataFolder() / LocalPushService::kInboxFolder / (name + ".json"), json));
    }

    std::string Token() {
        std::string token;
        PushService::Get().AddTokenHandler(Owner::Nobody(), [&](const std::string& given) { token = given; });
        EXPECT_TRUE(StepUntil([&] { return !token.empty(); }));
        return token;
    }

    std::vector<std::string> titles;
};

TEST_F(PushServiceTest, TheTokenOutlivesARestart) {
    const std::string first = Token();
    Restart();
    EXPECT_EQ(Token(), first);
}

// The message without a topic is for everyone, the unreadable one must not hold up those after it,
// and nobody subscribed to "sport".
TEST_F(PushServiceTest, DeliversEachMessageOnceWhenOnlineAndSubscribed) {
    Post("1", R"({"notification": {"title": "all"}})");
    Post("2", "not json");
    Post("3", R"({"topic": "news", "notification": {"title": "news"}})");
    Post("4", R"({"topic": "sport", "notification": {"title": "sport"}})");
    Settings::Set("device.online", false);
    PushService::Get().Subscribe("news");
    PushService::Get().AddMessageHandler(Owner::Nobody(), [this](const PushMessage& message) {
        titles.push_back(message.notification->title);
    });
    Advance(2);
    EXPECT_THAT(titles, testing::IsEmpty());

    // What was posted while offline has waited in the folder and is delivered now.
    Settings::Set("device.online", true);
    Advance(3);
    EXPECT_THAT(titles, testing::ElementsAre("all", "news"));
}

}  // namespace
}  // namespace pinloop
