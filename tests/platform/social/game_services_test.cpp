/*
 * Checks sign-in, the reporting of scores and achievements, and the lists shown to the player,
 * against the local game service. The fixture provides ToyProgress during Boot, and settings make
 * the service go offline or fail. A report is followed from the prefs, where it waits through a
 * crash, to the PlayerRecord that shows it was delivered.
 */
#include "engine/data/resources.h"
#include "platform/core/context.h"
#include "platform/online_test.h"
#include "platform/social/achievement_reporter.h"
#include "platform/social/social_info_reporter.h"
#include "platform/social/social_platform_context.h"
#include "services/game_services/local_game_service.h"

namespace pinloop {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr const char* kBoard = AchievementReporter::kLeaderboardId;

class ToyProgress final : public ProgressSource {
public:
    std::vector<std::string> PackNames() override {
        // A line break at the end of the text gives an empty last name, so users of this list have
        // to skip empty ones.
        return Split(Resources::LoadText("packlist").value(), '\n');
    }
    int ClearCount() override { return 89; }
};

class GameServicesTest : public OnlineTest {
protected:
    GameServicesTest() {
        Boot([] { Provide<ProgressSource, ToyProgress>(); });
    }

    static SocialPlatformContext& Social() { return *Context::SocialPlatformBase(); }
    static PlayerRecord& Record() { return State<LocalGameService>().record(); }
    SocialInfoReporter::Callback Collect() {
        return [this](bool result) { results.push_back(result); };
    }

    void SignIn() {
        // No callback, so `results` holds only what a test asked for itself.
        Social().Authenticate(nullptr);
        TapSheet(LocalGameService::kSignInButton);
    }

    void RestartAndSettle() {
        Restart();
        Settle();
    }

    std::vector<bool> results;
};

TEST_F(GameServicesTest, EveryPackHasItsAchievementAndEachKeyIsItsId) {
    std::vector<std::string> ids{kBoard};
    for (const std::string& pack : ToyProgress().PackNames()) {
        if (!pack.empty()) ids.push_back(AchievementReporter::PackAchievementId(pack));
    }
    // The extra one is the leaderboard, which `ids` starts with.
    EXPECT_EQ(ids.size(), Social().GetAchievementDescription().size() + 1);
    for (const std::string& id : ids) EXPECT_EQ(Social().GetSocialKey(id), id);
}

TEST_F(GameServicesTest, LooksUpTheTables) {
    Social().leaderboards.push_back({{"weekly", "Weekly", "", "", ""}, "key-2"});
    EXPECT_EQ(Social().GetSocialKey("weekly"), "key-2");
    EXPECT_EQ(Social().ToServiceID("key-2"), "weekly");
    // The lookup goes by id only; a key passed as an id finds nothing and gives an empty string.
    EXPECT_EQ(Social().GetSocialKey("key-2"), "");
    EXPECT_EQ(Social().GetBoardIndexByID("weekly"), 1);
    // An unknown id gives 0, the same as the first board, so the index alone does not show whether
    // the board exists.
    EXPECT_EQ(Social().GetBoardIndexByID("absent"), 0);
    EXPECT_EQ(Social().GetBoardByIndex(1), Social().GetBoardByID("weekly"));
    EXPECT_FALSE(Social().GetBoardByIndex(-1));
    // With two boards the last index is 1; one past it gives null, as a negative one does.
    EXPECT_FALSE(Social().GetBoardByIndex(2));
}

TEST_F(GameServicesTest, OnlyASuccessfulSignInIsRepeatedAtTheNextStart) {
    Social().Authenticate(Collect());
    Settle();
    SaveScreenshot("game_service_sign_in");
    TapSheet(Sheet::kCancelButton);
    RestartAndSettle();
    EXPECT_FALSE(Social().Authenticated());
    // After a cancelled sign-in the restart must not bring the sheet up again.
    EXPECT_FALSE(Sheet::Top());

    Social().Authenticate(Collect());
    TapSheet(LocalGameService::kSignInButton);
    RestartAndSettle();
    EXPECT_TRUE(Social().Authenticated());
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_THAT(Events("PLAYER_STAT"),
                ElementsAre("PLAYER_STAT v1=" + Record().playerId + " v2=0|-1|0|0|1|-1|-1"));

    // Also ends the repeating: the next start does not sign in.
    Social().UnAuthenticate();
    RestartAndSettle();
    EXPECT_FALSE(Social().Authenticated());
}

TEST_F(GameServicesTest, AReportIsKeptUntilOneIsDelivered) {
    const std::string keptScore = std::string("sync_lb_") + kBoard;
    const std::string achievement = AchievementReporter::PackAchievementId("Leo");
    SocialInfoReporter::ReportScore(5, kBoard, Collect());
    SocialInfoReporter::ReportProgress(99.5f, achievement);
    // Nobody is signed in yet, and the callback is not run from inside ReportScore.
    EXPECT_THAT(results, testing::IsEmpty());
    Step(2);
    CrashAndRestart();
    // The score outlived the crash, so it was saved before any delivery.
    EXPECT_EQ(Prefs::GetFloat(keptScore), 5);

    SignIn();
    Settings::Set("device.online", false);
    SocialInfoReporter::ReportScore(6, kBoard, Collect());
    Settle();
    // The first false is from the report made before signing in, the second from the one made
    // offline.
    EXPECT_THAT(results, ElementsAre(false, false));

    Settings::Set("device.online", true);
    SocialInfoReporter::SyncLeaderBoard();
    SocialInfoReporter::SyncAchievements();
    Settle();
    EXPECT_FALSE(Prefs::HasKey(keptScore));
    // The newer 6 replaced the kept 5, and delivery removed the key.
    EXPECT_THAT(Record().scores, ElementsAre(Pair(kBoard, 6)));
    // 99.5 arrives as 99. Rounding up would make it 100 and complete the achievement too early.
    EXPECT_THAT(Record().progress, ElementsAre(Pair(achievement, 99)));
}

TEST_F(GameServicesTest, ASyncAlwaysEndsAndItsResultsAreShownAfterARestart) {
    int ends = 0;
    const auto sync = [&] {
        // The callback has to run however the sync goes: signed out, with a failing service, and
        // with a working one, which makes the three ends below.
        AchievementReporter::SyncSocial([&] { ++ends; });
        Settle();
    };
    Prefs::SetInt("mostrun0", 30);
    // One short of the 30 the others have. Packs 0 and 2 are earned, shown below as Aries and
    // Gemini, and pack 1 is not.
    Prefs::SetInt("mostrun1", 29);
    Prefs::SetInt("mostrun2", 30);
    sync();
    SignIn();
    Settings::Set("standIn.gameServices", "fail");
    sync();
    Settings::Set("standIn.gameServices", "ok");
    sync();
    EXPECT_EQ(ends, 3);
    SocialInfoReporter::ReportScore(1, kBoard);
    Settle();

    RestartAndSettle();
    Social().ShowAchievementsUI();
    Step(2);
    SaveScreenshot("achievements");
    std::vector<std::string> earned;
    for (const SheetRow& row : Sheet::Top()->content().rows) {
        // A dimmed row is an achievement still to be earned.
        if (!row.dimmed) earned.push_back(row.label);
    }
    EXPECT_THAT(earned, ElementsAre("Aries", "Gemini"));
    TapSheet(Sheet::kOkButton);

    Social().ShowLeaderboardUI();
    Step(2);
    SaveScreenshot("leaderboard");
    // The 89 is ToyProgress's ClearCount, not the 1 reported before the restart.
    EXPECT_THAT(Sheet::Top()->content().rows, ElementsAre(testing::Field(&SheetRow::value, "89 levels")));
}

TEST_F(GameServicesTest, ADamagedRecordIsKeptAndPlayGoesOn) {
    // Valid JSON, but `scores` is a number where a table belongs, so it parses and fails only when
    // read. The text is kept under another name and signing in still works.
    ASSERT_FALSE(WriteFile(dataFolder() / PlayerRecord::kFileName, R"({"scores": 1})"));
    SignIn();
    EXPECT_TRUE(Social().Authenticated());
    EXPECT_EQ(ReadFile(dataFolder() / "game_services.json.damaged"), R"({"scores": 1})");
}

}  // namespace
}  // namespace pinloop
