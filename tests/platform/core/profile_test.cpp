/*
 * Checks the values the profile keeps in Prefs: the flag word, versions, ids, install time, daily
 * counters and frame rate. The game is started but the platform is not, so each test decides when
 * Profile::Init runs or lets a getter load its value. Restart drops what is held in memory, so a
 * getter called after it shows what was really stored.
 */
#include "platform/core/profile.h"

#include "engine/scene/world.h"
#include "foundation/diagnostics/debugger.h"
#include "platform/core/hosts.h"
#include "platform/core/platform_fixture.h"

namespace pinloop {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class ProfileTest : public PlatformFixture {
protected:
    ProfileTest() { StartIn("US"); }
};

// Counts the servers in place of starting one.
struct CountingAutomation final : AutomationHost {
    void AttachServer(SceneObject&) override { ++servers; }
    int servers = 0;
};

class VersionListener final : public Component {
public:
    // Receives the old version followed by the new one.
    static void Describe(TypeInfo& type) { type.Method("OnAppVersionChanged", &VersionListener::Hear); }
    void Hear(const std::vector<std::string>& versions) { heard = versions; }

    std::vector<std::string> heard;
};

TEST_F(ProfileTest, ReadsTheFlagWordAndRefusesOneOutOfRange) {
    EXPECT_EQ(Profile::ToString(),
              "SU(False) LL(False) LR(False) EC(False) AT(False) DA(False) EI(False) IW(False) FQ(1)");
    // FQ is the four bits from 256 upwards, in quarters: 15 * 256 gives 15 / 4 = 3.75, and the
    // default 1024 is 4 * 256 and gives 1.
    Profile::SetUserLv(536870912 + 16384 + 4194304 + 15 * 256);
    EXPECT_EQ(Profile::ToString(),
              "SU(False) LL(True) LR(False) EC(False) AT(False) DA(False) EI(False) IW(True) FQ(3.75)");
    EXPECT_TRUE(Profile::IsBigMouth());
    EXPECT_TRUE(Debugger::EnableLocalLog());

    // Zero and negative words are replaced by 1024 before they are stored, which also turns local
    // logging off again.
    for (const int word : {0, -5}) {
        Profile::SetUserLv(word);
        EXPECT_EQ(Prefs::GetInt("Profile.userLv"), 1024);
        EXPECT_EQ(Logged("out of range set to default : " + std::to_string(word)), 1);
    }
    EXPECT_FALSE(Debugger::EnableLocalLog());
}

TEST_F(ProfileTest, TheAdTestFlagStartsOneServerAlsoFromTheStoredWord) {
    Profile::SetUserLv(1024 + 67108864);
    Restart();
    // Put in place after the restart and before the first read, so the server started from the
    // stored word is counted.
    const auto& automation = Provide<AutomationHost, CountingAutomation>();
    EXPECT_TRUE(Profile::IsAdTest());
    EXPECT_EQ(automation.servers, 1);

    // Setting the flag again starts no second server, and clearing it does not remove the one that
    // runs.
    Profile::SetUserLv(1024 + 67108864);
    Profile::SetUserLv(1024);
    EXPECT_EQ(automation.servers, 1);
    EXPECT_NE(World::Find("AppiumServer"), nullptr);
}

TEST_F(ProfileTest, AVersionChangeIsBroadcastOnceToActiveTrees) {
    const auto& active = SceneObject::Create("root").AddChild("child").AddComponent<VersionListener>();
    auto& inactive = SceneObject::Create("asleep").AddComponent<VersionListener>();
    inactive.object().SetActive(false);
    // An older stored version makes Init see an update. Init then stores the current one, so the
    // next start finds no change.
    Prefs::SetString("CurrentVersion", "0.1");
    Profile::Init();
    EXPECT_THAT(active.heard, ElementsAre("0.1", Application::Version()));
    EXPECT_TRUE(inactive.heard.empty());
    EXPECT_TRUE(Profile::IsVersionChanged());

    Restart();
    Profile::Init();
    EXPECT_FALSE(Profile::IsVersionChanged());
}

TEST_F(ProfileTest, TheInstallTimeIsStoredAsEscapedUtc) {
    // The stored text is GMT and the getter answers in local time: 23:04:05 on 2 March is 08:04:05
    // on 3 March at nine hours ahead. The text form has to come back unchanged.
    backend().utcOffset = 9h;
    Prefs::SetString("InstallTime", "2025-03-02+23%3a04%3a05+GMT");
    EXPECT_EQ(Profile::InstallTime(), DateTime(2025, 3, 3, 8, 4, 5));
    EXPECT_EQ(Profile::InstallTimeStr(), "2025-03-02+23%3a04%3a05+GMT");
    EXPECT_EQ(Profile::DaysAfterInstall(), 10);

    // The text is unescaped before parsing, which is why the log says "some day". Now takes its
    // place, so zero days have passed.
    Prefs::SetString("InstallTime", "some+day");
    Restart();
    EXPECT_EQ(Profile::DaysAfterInstall(), 0);
    EXPECT_EQ(Logged("Profile.InstallTime parse Error : some day"), 1);
    EXPECT_THAT(Prefs::GetString("InstallTime"), testing::StartsWith("2025-03-12+10%3a00"));
}

TEST_F(ProfileTest, IdsSurviveACrash) {
    const std::string uuid = Profile::UUID(), adid = Profile::ADID();
    EXPECT_THAT(uuid, testing::MatchesRegex("[-0-9a-f]{36}_GUID"));
    // A crash writes nothing on the way out, so the ids must have been saved when they were made.
    CrashAndRestart();
    EXPECT_EQ(Profile::UUID(), uuid);
    EXPECT_EQ(Profile::ADID(), adid);
}

TEST_F(ProfileTest, DailyCountersAddUpAndStartOverOnANewDay) {
    Profile::Init();
    Advance(2);
    EXPECT_NEAR(Profile::DailySessionTime(), 2, 0.1);
    Profile::SetDailySessionCount(Profile::DailySessionCount() + 1);
    Advance(1);
    // Adds the three seconds so far to the stored total and starts the count anew. The next second
    // is then added on top, which makes 4.
    Profile::UpdateSessionStartTime();
    Advance(1);
    EXPECT_NEAR(Profile::DailySessionTime(), 4, 0.1);
    EXPECT_EQ(Profile::DailySessionCount(), 1);

    // The stored three seconds belong to the old day and are dropped. Only the second since the
    // last update remains.
    SetDate({2025, 3, 13});
    EXPECT_NEAR(Profile::DailySessionTime(), 1, 0.1);
    EXPECT_EQ(Profile::DailySessionCount(), 0);
}

TEST_F(ProfileTest, TheFrameRateIsTheMeanOfTheLast120Samples) {
    // Without samples the answer is 0, with no division by the empty count.
    EXPECT_EQ(Profile::FPS(), 0);
    Profile::UpdateFPSHistory(30);
    Profile::UpdateFPSHistory(60);
    EXPECT_EQ(Profile::FPS(), 45);
    // With the two samples above this makes 121, one more than the window holds, so the 30 falls
    // out and only 60s remain.
    for (int i = 0; i < 119; ++i) Profile::UpdateFPSHistory(60);
    EXPECT_EQ(Profile::FPS(), 60);
}

TEST_F(ProfileTest, AReportIsDueUnlessItsTimeLiesAhead) {
    EXPECT_TRUE(Profile::IsServerReportDate());
    // The clock stands at 12 March, so only the first date lies ahead. Both date forms are
    // readable; "soon" is not, which counts as due and logs the one error expected below.
    const std::map<std::string, bool> cases{
        {"03/13/2025 00:00:00", false}, {"2025-03-11", true}, {"soon", true}};
    for (const auto& [stored, due] : cases) {
        Prefs::SetString("UserStaticsReportTime", stored);
        EXPECT_EQ(Profile::IsServerReportDate(), due) << stored;
    }
    EXPECT_EQ(Errors().size(), 1u);
}

}  // namespace
}  // namespace pinloop
