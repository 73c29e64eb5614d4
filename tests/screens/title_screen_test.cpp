/*
 * Covers what a player can do on the title screen, from starting at the suggested level to
 * settings, sign-in and the offer of a new version. Most tests boot into IntroScene, tap, and look
 * at the popup, the sounds or the stored state that follows. The version tests let a loopback
 * server play the store; its answer comes over a real connection, so they wait for it with
 * PumpUntil.
 */
#include <future>

#include "engine/data/files.h"
#include "engine/data/json.h"
#include "foundation/tasks/task_manager.h"
#include "monetisation/update/store_update_checker.h"
#include "puzzle/flow/selection.h"
#include "screens/menu_test.h"
#include "screens/title/level_exporter.h"
#include "screens/title/version_checks.h"
#include "services/stand_in/sheet.h"
#include "support/loopback_server.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

using testing::ElementsAre;

using TitleTest = MenuTest;

TEST_F(TitleTest, StartContinuesAtTheSuggestedLevel) {
    // The furthest pack that was begun decides, not the first one with a gap: {10, 30, 5} leads to
    // level 6 of the third pack, which is 30 + 30 + 6 = 66 in all, although the first pack is
    // unfinished. Once all twelve packs are full, the time attack is suggested.
    const struct {
        std::vector<int> progress;
        std::string text;
        int levelInAll;
    } cases[] = {{{0}, "", 1},
                 {{30, 12}, "Taurus 13", 43},
                 {{10, 30, 5}, "Gemini 6", 66},
                 {std::vector(12, 30), "Time Attack Mode", Selection::kTimeAttack}};
    BootInto("PackageScene", Cleared(1));
    for (const auto& row : cases) {
        int pack = 0;
        // Preferences stay from row to row, so a row must set at least as many packs as the one
        // before it.
        for (const int cleared : row.progress) Prefs::SetInt("mostrun" + std::to_string(pack++), cleared);
        GoTo("IntroScene");
        EXPECT_EQ(TextOf("txtRedirect"), row.text);
        EXPECT_EQ(Shows("sprNewGame"), row.text.empty());
        EXPECT_EQ(Shows("leftClose"), row.levelInAll > 1);
        Click("btnStart");
        EXPECT_EQ(Director::GetStackedLevelIdx(), row.levelInAll);
    }
}

TEST_F(TitleTest, TheBackKeyAsksBeforeQuitting) {
    BootInto("IntroScene");
    Back();
    Click("btnStay");
    EXPECT_FALSE(engine().quitting());
    Back();
    // Not a Click, which would go on to wait for a screen that takes touches while the game is
    // quitting.
    Tap("btnQuit");
    EXPECT_TRUE(StepUntil([this] { return engine().quitting(); }));
}

TEST_F(TitleTest, TheLeaderboardNeedsANetworkAndASignIn) {
    BootInto("IntroScene");
    Settings::Set("device.online", false);
    Click("btnLeaderboard");
    EXPECT_FALSE(World::Find("SignInSheet"));

    Settings::Set("device.online", true);
    Click("btnLeaderboard");
    AnswerSheet(Sheet::kCancelButton);
    // A cancelled sign-in has to release the lock, or no later tap would get through.
    EXPECT_FALSE(Scene::IsLocked());
    Click("btnLeaderboard");
    AnswerSheet("btnSheetSignIn");
    EXPECT_TRUE(StepUntil([] { return World::Find("LeaderboardSheet"); }));
    AnswerSheet("btnSheetOk");
    // The sign-in lasts, so the achievements open without asking again.
    Click("btnAchievement");
    EXPECT_TRUE(StepUntil([] { return World::Find("AchievementsSheet"); }));
}

TEST_F(TitleTest, TheSupportMailHasAnEscapedSubject) {
    settings["support.mail"] = std::string("help@pinloop.example");
    BootInto("IntroScene");
    Click("btnContact");
    // Unescaped, the subject is the game, its version and the platform in square brackets, parted
    // by slashes.
    EXPECT_THAT(
        backend().openedUrls,
        ElementsAre(testing::MatchesRegex("mailto:.+@.+\\?subject=%5Bpinloop%2F[0-9.]+%2FAndroid%5D")));
}

TEST_F(TitleTest, SettingsAreKeptOverARestart) {
    BootInto("IntroScene");
    Click("btnSetting");
    EXPECT_FALSE(Shows("btnConsentStatus"));
    sounds.clear();
    // The sound goes off first, so that neither its own click nor the two after it are heard.
    for (const char* button : {"btnSound", "btnBgm", "btnNoti"}) Click(button);
    EXPECT_THAT(sounds, ElementsAre());

    CrashAndRestart();
    Enter("IntroScene");
    Click("btnSetting");
    for (const char* mark : {"btnSound/stroke", "btnBgm/stroke", "btnNoti/stroke"}) EXPECT_TRUE(Shows(mark));
    sounds.clear();
    Click("btnBgm");
    Click("btnSound");
    // The music comes back while the sound is still off, so its button adds only the tune; the
    // sound button then clicks, being on again by that time.
    EXPECT_THAT(sounds, ElementsAre(testing::HasSubstr("intro_bgm"), testing::HasSubstr("click")));
    EXPECT_FALSE(Shows("btnSound/stroke"));
}

TEST_F(TitleTest, WithSoundOffNoPopupClicks) {
    // Gives the store popup its btnRestore, which is one of the buttons to be tried.
    settings["app.storeType"] = std::string("AppleStore");
    BootInto("IntroScene");
    for (const char* button : {"btnSetting", "btnSound", "btnClose"}) Click(button);
    sounds.clear();
    for (const char* button : {"btnShop", "btnRestore", "btnClose"}) Click(button);
    Scene::ShowPopup("StoreUpdatePopup");
    Settle();
    Click("btnClose");
    Click("btnStart");
    Back();
    Click("btnContinue");
    EXPECT_THAT(sounds, ElementsAre());
}

TEST_F(TitleTest, InTheEUTheSettingsLeadToTheAdChoices) {
    // Brings up btnConsentStatus, which the settings test above finds hidden.
    config.device.country = "DE";
    BootInto("IntroScene");
    Click("btnSetting");
    Tap("btnConsentStatus");
    AnswerSheet("btnSave");
    Click("btnClose");
    EXPECT_EQ(PopupName(), "");
}

TEST_F(TitleTest, ANewVersionIsOfferedOnceADay) {
    const LoopbackServer store(
        [](const std::string&) { return LoopbackServer::Reply{"Current Version 9.0.19"}; });
    settings["host.googleStore"] = store.url();
    BootInto("IntroScene");
    ASSERT_TRUE(PumpUntil([] { return PopupName() == "StoreUpdatePopup"; }));
    Settle();
    // Back leaves the popup open; the description and btnUpdate are still needed from it.
    Back();
    EXPECT_EQ(TextOf("description"),
              "New version is now available!\nUpdate from Google Play\n& enjoy Pinloop more!");
    Click("btnUpdate");
    AnswerSheet("btnSheetOk");

    for (const bool nextDay : {false, true}) {
        if (nextDay) SetDate(Time::LocalNow() + std::chrono::days(1));
        const RoutineHandle check = TaskManager::StartRoutine(GoogleVersionCheck());
        // On the same day no popup comes that could be waited for, so the end of the routine is
        // the sign that the check is over.
        ASSERT_TRUE(PumpUntil([&] { return check.isDone(); }));
        Settle();
        EXPECT_EQ(PopupName(), nextDay ? "StoreUpdatePopup" : "");
    }
    Click("btnClose");
    EXPECT_EQ(PopupName(), "");
}

TEST_F(TitleTest, AStoreAnswerThatComesAfterThePlayerHasLeftWaitsForTheTitle) {
    std::promise<void> answer;
    const std::shared_future<void> answered = answer.get_future();
    const LoopbackServer store([answered](const std::string&) {
        // The limit lets the server finish even if the test stops before it gives the answer.
        answered.wait_for(std::chrono::seconds(5));
        return LoopbackServer::Reply{"Current Version 9.0.19"};
    });
    settings["host.googleStore"] = store.url();
    BootInto("IntroScene");
    Click("btnPackages");
    answer.set_value();
    // The day is stored once the answer has been dealt with, so from here on a popup over the
    // wrong screen would show.
    ASSERT_TRUE(PumpUntil([] { return !Prefs::GetString(StoreUpdateHelper::kDayKey).empty(); }));
    Settle();
    EXPECT_EQ(PopupName(), "");

    Click("btnBack");
    ASSERT_EQ(PopupName(), "StoreUpdatePopup");
    Click("btnClose");
    // A second return to the title must not offer the same version again.
    Click("btnPackages");
    Click("btnBack");
    EXPECT_EQ(PopupName(), "");
}

TEST_F(TitleTest, TheExporterWritesAFileForEachPack) {
    Boot();
    const RoutineHandle exporter = TaskManager::StartRoutine(LevelExporter());
    ASSERT_TRUE(StepUntil([&] { return exporter.isDone(); }));
    const Json pack =
        ParseJson(ReadFile(dataFolder() / "Assets/Data/text/MASTER/pisces_package.txt").value()).value();
    // The last level of the last pack, so an export that stopped early would be noticed.
    EXPECT_EQ(pack["packIdx"], 11);
    EXPECT_FALSE(pack["levels"][29]["dots"].empty());
    EXPECT_EQ(Errors().size(), 12u) << "a progress line for each pack";
    // The progress lines count as errors in the log and would fail the test in TearDown.
    ClearLog();
}

}  // namespace
}  // namespace pinloop
