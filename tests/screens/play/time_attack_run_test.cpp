/*
 * Plays the daily time attack by tapping through the real screens. The fixture takes a player with
 * 30 coins to the play screen and stops at its intro MessagePopup, where the clock still waits;
 * btnCenter starts the run. ClearLevels then solves boards by drawing their answers, and Await
 * lets the game run on until the result popup comes up.
 */
#include "screens/play/time_attack_run.h"

#include "puzzle/flow/selection.h"
#include "screens/packs/btn_daily_challenge.h"
#include "screens/play/play_test.h"

namespace pinloop {
namespace {

using testing::ElementsAre;

constexpr const char* kResult = "TimeAttackClearPopup";

class TimeAttackJourney : public PlayTest {
protected:
    TimeAttackJourney() {
        BootAfter(4);
        SetCoins(30);
        WalkBackTo("PackageScene");
        Click("BtnTimeAttack");
        Click("btnLeft");
        Await("MessagePopup");
    }

    // The raw value, as the label shows whole seconds and would hide a clock that creeps on.
    static float Clock() { return screen().timeAttack->timeValue; }

    void ClearLevels(int count) {
        for (int i = 0; i < count; ++i) {
            // A solved board moves the index on a little later, so each round waits for that
            // before it draws on the next board.
            const int position = Selection::Get().timeAttackIdx;
            DrawAnswer(*this, board());
            ASSERT_TRUE(StepUntil([&] { return Selection::Get().timeAttackIdx > position; }, 2));
        }
    }
};

// The shop, the pause after a solved board and the question on leaving hold the clock; the
// settings let it run but keep moves off the board.
TEST_F(TimeAttackJourney, TheClockRunsOnlyWhileThePlayerCanPlay) {
    EXPECT_EQ(TextOf("txtTitle"), "Daily Challenge");
    Advance(10);
    EXPECT_EQ(screen().timeAttack->txtTime->text(), "60");
    Click("btnCenter");
    Advance(2.5f);
    EXPECT_EQ(TextOf("txtTime"), "57");

    Click("btnShop");
    float held = Clock();
    Advance(5);
    EXPECT_EQ(Clock(), held);
    Back();
    Advance(0.5f);

    Click("btnSetting");
    held = Clock();
    DrawMoves(1);
    Advance(2);
    EXPECT_NEAR(Clock(), held - 2, 0.5f);
    EXPECT_EQ(board().MoveCount(), 0);
    Back();
    Advance(0.5f);

    DrawAnswer(*this, board());
    held = Clock();
    Advance(0.9f);
    EXPECT_EQ(Clock(), held);
    Advance(1);

    Back();
    held = Clock();
    Click("btnLeave");
    EXPECT_EQ(Clock(), held);
    EXPECT_EQ(ScreenName(), "PackageScene");
    // Leaving by hand keeps the day's run, unlike the end after a timeout in the next test.
    EXPECT_TRUE(BtnDailyChallenge::NewDay());
}

TEST_F(TimeAttackJourney, ARunThatTimesOutIsContinuedByAWholeVideoAndEndedByASkippedOne) {
    Click("btnCenter");
    ClearLevels(2);
    DrawMoves(1);
    Advance(1);
    EXPECT_EQ(TextOf("txtTimeAttackLevel"), "3");
    EXPECT_EQ(TextOf("txtCoin"), "1");

    Await(kResult);
    EXPECT_EQ(TextOf("txtLevel"), "3");
    EXPECT_TRUE(Shows("bestCrown"));
    EXPECT_FALSE(Shows("btnRetry"));
    // Back must not close the result, as the next click needs its btnReward.
    Back();
    Click("btnReward");
    WatchVideo();
    Advance(0.5f);
    EXPECT_EQ(TextOf("txtTime"), "15");
    EXPECT_EQ(board().MoveCount(), 2);

    Await(kResult);
    Click("btnReward");
    SkipVideo();
    EXPECT_EQ(ScreenName(), "PackageScene");
    EXPECT_FALSE(BtnDailyChallenge::NewDay());
    // The skipped video is logged too, so a REWARD event does not mean that the video paid.
    EXPECT_THAT(Events("REWARD"),
                ElementsAre("REWARD v1=timeattackcontinue", "REWARD v1=timeattackcontinue"));
}

TEST_F(TimeAttackJourney, ARetryAfterATimeOutUnderTheSettingsShowsItsIntroAtOnce) {
    Click("btnCenter");
    Click("btnSetting");
    Await(kResult);
    ClickWhenShown("btnRetry");
    Advance(2);
    EXPECT_EQ(PopupName(), "MessagePopup");
    EXPECT_EQ(Clock(), TimeAttackRun::kStartSeconds);
}

TEST_F(TimeAttackJourney, AMissingLevelSaysSoAndCostsNeitherTimeNorCoins) {
    Click("btnCenter");
    // Leaves a single level, so that solving it leads on to one that is missing.
    Selection::Get().timeAttackLevels.resize(1);
    SetCoins(3);
    ClearLevels(1);
    const float held = Clock();
    Click("btnHint");
    Advance(2);
    EXPECT_EQ(TextOf("txtStage"), "This level could not be loaded.");
    EXPECT_EQ(Clock(), held);
    EXPECT_EQ(Coins(), 3);
    WalkBackTo("PackageScene");
    ClearLog();
}

TEST_F(TimeAttackJourney, ACompletedRunOffersOnlyRetryAndLeave) {
    Click("btnCenter");
    ClearLevels(Selection::timeAttackMaxLevel);
    Await(kResult);
    EXPECT_EQ(TextOf("txtLevel"), "60");
    // It was 30 at the start, so the whole run costs 11 more than it earns.
    EXPECT_EQ(Coins(), 19);
    EXPECT_FALSE(Shows("btnReward"));

    ClickWhenShown("btnRetry");
    Click("btnCenter");
    EXPECT_EQ(TextOf("txtTimeAttackLevel"), "1");
    ClearLevels(1);
    Await(kResult);
    // One level does not beat the 60 of the run before.
    EXPECT_FALSE(Shows("bestCrown"));
    ClickWhenShown("btnLeave");
    EXPECT_EQ(ScreenName(), "PackageScene");
}

}  // namespace
}  // namespace pinloop
