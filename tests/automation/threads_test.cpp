// The whole game with every one of its threads running beside the frames, for ThreadSanitizer to watch.
#include <atomic>
#include <thread>

#include "automation/driver.h"
#include "engine/data/files.h"
#include "engine/runtime/threads.h"
#include "monetisation/ads/ad_manager.h"
#include "platform/core/context.h"
#include "puzzle/board_touches.h"
#include "screens/menu_test.h"
#include "services/push/push_service.h"
#include "support/loopback_client.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

// A client that sends one request after another, good and bad, for as long as it lives.
class BusyClient final {
public:
    explicit BusyClient(int port) : thread_([this, port](std::stop_token stop) { Run(port, stop); }) {}

    int replies() const { return replies_; }

private:
    void Run(int port, const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            for (const char* action : {"PageSource", "GetAllShopItems", "Dance"}) {
                if (!HttpPost(port, "/action", Driver::Body(action, "")).empty()) ++replies_;
            }
        }
    }

    std::atomic<int> replies_ = 0;
    std::jthread thread_;
};

class ThreadsTest : public MenuTest {
protected:
    void LaunchAsOnTheDesktop() {
        Launch();
        backend().waitForBackground = false;
        backend().drawEveryFrame = true;
    }

    // Stepped time passes far quicker than a thread gets its turn on a busy machine.
    void AwaitBackground() {
        const auto reached = std::make_shared<std::atomic<bool>>();
        Threads::PostToBackground([reached] { *reached = true; });
        ASSERT_TRUE(PumpUntil([&] { return reached->load(); }));
    }

    void PlayUntil(const std::function<bool()>& condition) {
        constexpr int kRounds = 100;
        for (int round = 0; round < kRounds && !StepUntil(condition, 0.5f); ++round) AwaitBackground();
        ASSERT_TRUE(condition()) << "stuck on " << ScreenName() << ' ' << PopupName();
    }

    void AwaitObject(std::string_view name) {
        PlayUntil([name] { return World::Find(name); });
    }

    void SendPushMessage() {
        const auto file = dataFolder() / LocalPushService::kInboxFolder / "hello.json";
        ASSERT_FALSE(WriteFile(file, R"({"data":{"a":"b"},"notification":{"title":"Hi","body":"there"}})"));
        PlayUntil([&] { return !std::filesystem::exists(file); });
    }

    Driver driver{*this};
};

TEST_F(ThreadsTest, AGameRunsFromBootThroughAVideoAndAPurchaseBesideItsThreads) {
    Boot(Cleared(42));
    Advance(1);
    LaunchAsOnTheDesktop();
    Driver::StartServer();
    auto client = std::make_unique<BusyClient>(Driver::Port());
    PlayUntil([] { return ScreenName() != ""; });
    SendPushMessage();
    Enter("LevelScene");

    PlayUntil([] { return Context::AdManager()->IsPossibleToShowVideo(); });
    Click("btnShop");
    Click("btnItem|reward");
    AwaitObject("VideoSheet");
    Advance(static_cast<float>(Settings::GetNumber("standIn.videoSeconds")) + 1);
    SkipVideo();
    PlayUntil([] { return Coins() == 18; });
    Advance(2);

    Click("btnItem|coin_medium");
    AnswerSheet("btnSheetBuy");
    PlayUntil([] { return Coins() == 118; });
    Click("btnClose");

    LeaveAndReturn();
    GoTo("PlayScene", 1);
    DrawAnswer(*this, *Board::Instance());
    PlayUntil([] { return PopupName() == "ClearPopup"; });
    EXPECT_TRUE(PumpUntil([&] { return client->replies() > 3; }));

    // With a request on its way.
    Quit();
    client.reset();
    // The first screen may be up before the back-end's check has had its turn.
    EXPECT_THAT(Errors(), testing::Each(testing::AnyOf("Server: the job has no request",
                                                       testing::HasSubstr("cannot use the back-end"))));
    ClearLog();
}

}  // namespace
}  // namespace pinloop
