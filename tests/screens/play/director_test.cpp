/*
 * Checks what holds the game together around the levels: where a boot lands for a given progress,
 * what is left without level data, how attempts are rated and closed, and how settings, scene
 * loads and the turning of the phone take effect. Progress goes in through the stored values
 * handed to Boot, and results are read from the screen, the event log and the preferences. A test
 * that boots more than once quits the running game first.
 */
#include "screens/director/director.h"

#include <climits>

#include "engine/data/files.h"
#include "engine/render/camera.h"
#include "engine/render/compositor.h"
#include "engine/runtime/state.h"
#include "foundation/notifications/alarm.h"
#include "puzzle/flow/progress.h"
#include "puzzle/flow/selection.h"
#include "screens/boot/game_scenes.h"
#include "screens/director/level_quality.h"
#include "screens/play/play_test.h"
#include "ui/orientation/orientation_observer.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using DirectorTest = PlayTest;

// A clear rates from 1 upwards and an abandoned attempt below zero. Twelve moves rate 4 after an
// undo but 1 without, and 400 moves reach 99. Abandoning at once gives -99, and the rating climbs
// with the moves made, to -1 at 40.
TEST(LevelQuality, RatesClearsAndAbandonedAttempts) {
    struct Case {
        bool clear, withoutUndo;
        int moves;
        float quality;
    };
    for (const Case& c : {Case{true, false, 8, 1}, Case{true, false, 12, 4}, Case{true, true, 12, 1},
                          Case{true, false, 40, 15}, Case{true, false, 400, 99}, Case{false, true, 0, -99},
                          Case{false, true, 16, -59}, Case{false, true, 40, -1}}) {
        EXPECT_EQ(LevelQuality(c.clear, c.withoutUndo, c.moves, 8), c.quality) << c.moves;
    }
}

TEST_F(DirectorTest, AnyStoredProgressLeadsToALevelThatCanBePlayed) {
    // The rows build on each other, as stored values outlive Quit. The second row sets only
    // "mostrun0", and reaches Taurus 13 through the 12 that the first row stored for "mostrun1".
    // The fourth likewise relies on pack 0 being full since the third. Reordering the rows changes
    // the expected levels.
    const std::vector<std::pair<Stored, std::string>> cases{
        {{{"mostrun0", 0}, {"mostrun1", 12}}, "Aries 1"},
        {{{"mostrun0", 30}}, "Taurus 13"},
        {{{"mostrun0", INT_MAX}, {"mostrun1", 35}, {"mostrun2", 4}}, "Gemini 5"},
        {{{"mostrun1", INT_MIN}}, "Taurus 1"},
        {{{"mostrun0", -7}}, "Aries 1"},
        {{{"mostrun0", "many"}}, "Aries 1"},
    };
    for (const auto& [stored, level] : cases) {
        Boot(stored);
        EXPECT_EQ(TextOf("txtLevel"), level);
        EXPECT_THAT(board().hints(), testing::Not(IsEmpty()));
        // The 35 of the third row must be cut down to the size of a pack in the preferences too,
        // not just on screen.
        EXPECT_LE(Prefs::GetInt("mostrun1"), 30);
        Quit();
    }
}

TEST_F(DirectorTest, APlayerWhoHasClearedEverythingStartsOnTheTitleWithItsMusic) {
    // 360 is 12 packs of 30 levels, so there is no next level to start on.
    Boot(Cleared(360));
    EXPECT_EQ(ScreenName(), "IntroScene");
    EXPECT_THAT(sounds, Contains(HasSubstr("intro_bgm")));
}

TEST_F(DirectorTest, WithoutLevelDataEveryWayToALevelEndsAtAMessage) {
    const TempFolder broken;
    ASSERT_FALSE(WriteFile(broken.path() / "Data.Root.bin.bytes", "not level data"));
    // The broken file has to come first in the list to be found ahead of the real level data.
    config.resourceFolders.insert(config.resourceFolders.begin(), broken.path());
    Boot(Cleared(4));
    // With 4 levels cleared the game would normally start on level 5. It falls back to the pack
    // list, where the message stands in place of the buttons.
    Advance(3);
    EXPECT_EQ(ScreenName(), "PackageScene");

    EXPECT_TRUE(Shows("txtNoLevels"));
    SaveScreenshot("no_levels");
    for (const char* button : {"btnPack0", "BtnTimeAttack", "btnDailyChallenge"}) EXPECT_FALSE(Shows(button));
    Quit();

    // With everything cleared the boot ends on the title, whose start button points to time
    // attack. That way must end at the same message, without leaving the mode switched on.
    Boot(Cleared(360));
    EXPECT_EQ(TextOf("txtRedirect"), "Time Attack Mode");
    Click("btnStart");
    EXPECT_TRUE(Shows("txtNoLevels"));
    EXPECT_FALSE(Selection::Get().IsTimeAttackMode());
    Quit();
    ClearLog();
}

TEST_F(DirectorTest, AnAttemptThatIsLeftOpenIsClosedByTheNextLoad) {
    BootAfter(33);
    Click("btnPause");
    EXPECT_THAT(Events("LevelQuality"), IsEmpty());
    GoTo("PlayScene", 4);
    // Leaving level 4 of pack 1, stacked index 30 + 4 = 34, counts as an attempt that was not
    // cleared. No move was made, hence the -99 from the rating table.
    EXPECT_THAT(Events("LevelQuality"), testing::ElementsAre("LevelQuality v1=34 v2=0 v3=-99 v4=Taurus"));
    EXPECT_THAT(Events(""), Contains(HasSubstr("000_NORMAL/001_Taurus/4@")));
}

TEST_F(DirectorTest, TheSettingsGovernSoundsAndReminders) {
    BootAfter(4);
    Director::SetSound(false);
    Director::SetNoti(false);
    // Drops what the boot has played, so that only sounds made after the switch count.
    sounds.clear();
    Click("btnRetry");
    LeaveAndReturn();
    EXPECT_THAT(sounds, IsEmpty());
    // This preference runs the other way round from SetSound: 1 goes with sound off.
    EXPECT_EQ(Prefs::GetInt("sfx"), 1);
    EXPECT_EQ(Alarm::AlarmCount(), 0);

    Director::SetNoti(true);
    LeaveAndReturn();
    EXPECT_EQ(Alarm::AlarmCount(), 6);
}

TEST_F(DirectorTest, TheMainSceneCanBeLoadedAgain) {
    BootAfter(4);
    for (const char* loadingScene : {Scene::kNoLoadingScene, GameScenes::kLoading}) {
        // A Ref turns false once its object is gone, which shows below that the old handler did
        // not survive the load.
        const Ref<PlaySceneHandler> old = screen();
        Scene::ChangeEngineScene(GameScenes::kMain, PlaySceneHandler::kName, 3, loadingScene);
        Advance(5);
        Settle();
        EXPECT_FALSE(old);
        EXPECT_EQ(TextOf("txtLevel"), "Aries 3");
        ClearLevel();
        ClickWhenShown("btnReward");
        WatchVideo();
        Await("");
    }
    EXPECT_EQ(Coins(), 11);
    Click("btnPause");
    Back();
    EXPECT_EQ(ScreenName(), "PackageScene");
}

TEST_F(DirectorTest, TheGameFollowsTheScreenOnlyWhileThePhoneMayTurn) {
    using enum ScreenOrientation;
    // The stand-in phone's rotation is locked unless a setting lifts the lock.
    for (const bool mayTurn : {false, true}) {
        // The setting is changed before Boot, and the first pass has to run with the lock still in
        // place.
        if (mayTurn) settings["device.rotationLock"] = false;
        Boot(Cleared(360));
        EXPECT_EQ(OrientationObserver::Orientation(), Portrait);
        // The listener keeps a reference to this local, so the game is quit within the same pass.
        std::vector<ScreenOrientation> notices;
        OrientationObserver::onChange().Add(
            Owner::Nobody(), [&notices](ScreenOrientation turned) { notices.push_back(turned); });

        backend().SetScreenSize({960, 540});
        Step(3);
        const ScreenOrientation turned = mayTurn ? LandscapeLeft : Portrait;
        EXPECT_EQ(OrientationObserver::Orientation(), turned);
        EXPECT_EQ(notices, mayTurn ? std::vector{turned} : std::vector<ScreenOrientation>{});
        // The sky is drawn for the game's own design, which only turns on its side.
        EXPECT_EQ(dynamic_cast<const SpriteCamera&>(*Camera::Main()).nativeResolution,
                  mayTurn ? Vec2(kDesignResolution.y, kDesignResolution.x) : kDesignResolution);
        Quit();
    }
}

TEST_F(DirectorTest, AStillPlayScreenIsNotDrawnAgain) {
    BootAfter(4);
    const auto shown = State<Compositor>().shownCount();
    Advance(2);
    // Two seconds pass without one more picture being shown, so nothing on a resting screen may
    // ask for a redraw.
    EXPECT_EQ(State<Compositor>().shownCount(), shown);
}

}  // namespace
}  // namespace pinloop
