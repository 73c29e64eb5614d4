/*
 * Checks what the platform remembers between launches and what it does each time the player leaves
 * and comes back. The fixture's constructor already runs the platform once, so a test begins after
 * a first run, and a further run takes Restart and then InitPlatform.
 */
#include "platform/core/platform_context.h"

#include "platform/core/module.h"
#include "platform/core/platform_fixture.h"
#include "platform/core/profile.h"

namespace pinloop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PauseListener final : public Component {
public:
    // The pause message finds its receiver by this registered name.
    static void Describe(TypeInfo& type) { type.Method("OnGamePause", &PauseListener::OnGamePause); }
    void OnGamePause(bool paused) { heard.push_back(paused); }

    std::vector<bool> heard;
};

class PlatformContextTest : public PlatformFixture {
protected:
    PlatformContextTest() {
        StartIn("US");
        InitPlatform();
    }

    // The listener sits on a child, so it hears a message only if that is passed down the tree
    // from the holder.
    static PauseListener& Listen() {
        return Module::Holder()->AddChild("child").AddComponent<PauseListener>();
    }
};

TEST_F(PlatformContextTest, OnlyTheFirstRunIsAFirstRun) {
    EXPECT_TRUE(Platform::Info()->isFirstRun);
    const std::string installed = Prefs::GetString("installed");
    EXPECT_EQ(installed, "03/12/2025 10:00:00");

    SetDate({2025, 4, 1, 8, 30, 0});
    Restart();
    InitPlatform();
    EXPECT_FALSE(Platform::Info()->isFirstRun);
    EXPECT_EQ(Platform::Info()->lastPlayed, DateTime(2025, 4, 1, 8, 30, 0));
    EXPECT_EQ(Prefs::GetString("installed"), installed);

    // An unreadable install date is replaced by the current time and written back.
    Prefs::SetString("installed", "long ago");
    Restart();
    InitPlatform();
    EXPECT_EQ(Platform::Info()->installed.date(), DateTime(2025, 4, 1));
    EXPECT_THAT(Prefs::GetString("installed"), testing::StartsWith("04/01/2025"));
}

TEST_F(PlatformContextTest, ARecoverPointSilencesExactlyOneTrip) {
    const PauseListener& listener = Listen();
    Advance(5);
    Platform::SetRecoverPoint("tillbox");
    LeaveAndReturn();
    // The trip is silent for listeners only: the recover point is used up, the elapsed time starts
    // over and lastPlayed is still saved.
    EXPECT_THAT(listener.heard, IsEmpty());
    EXPECT_EQ(Platform::Info()->recoverPoint, std::nullopt);
    EXPECT_LT(Profile::ElapseTime(), 1);
    EXPECT_TRUE(Prefs::HasKey("lastPlayed"));

    LeaveAndReturn();
    EXPECT_THAT(listener.heard, ElementsAre(true, false));
}

TEST_F(PlatformContextTest, SamplesTheFrameRate) {
    Advance(4);
    EXPECT_EQ(Profile::FPS(), 60);
}

TEST_F(PlatformContextTest, EchoesTouchesWhenTheStoredWordSaysSo) {
    // The flags are only stored here; the restart makes the platform read them at start.
    Profile::SetUserLv(Profile::DEFAULT_USER_LV | Profile::ECHO_INPUT | Profile::LOG_LOCAL);
    Restart();
    InitPlatform();
    Press({120, 300});
    Step(2);
    Release();
    Step(2);
    EXPECT_EQ(Logged("EI] Began (120,300)"), 1);
    EXPECT_EQ(Logged("EI] Stationary (120,300)"), 2);
    // Allows one line besides the Began and the two Stationary ones.
    EXPECT_EQ(Logged("EI] "), 4);
}

}  // namespace
}  // namespace pinloop
