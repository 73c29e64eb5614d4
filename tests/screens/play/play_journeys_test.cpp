/*
 * Plays levels through touches alone and follows what comes of them: tutorials, hints and their
 * price, ribbons, milestone coins, popups and the way out of the game. Most journeys boot just
 * before the level of interest, draw its answer, wait for a popup by name and press on. Coins and
 * progress are checked again after CrashAndRestart, which shows what had been stored by then.
 * BootAfter marks the daily wheel as spun, and the journeys that want the wheel start with Launch
 * or Boot instead.
 */
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "monetisation/store/tillbox.h"
#include "puzzle/flow/progress.h"
#include "screens/play/hint_finger.h"
#include "screens/play/play_test.h"
#include "screens/play/tutorial.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using PlayJourney = PlayTest;

TEST_F(PlayJourney, AFirstRunLeadsThroughConsentAndTheTutorialToTheSecondLevel) {
    Launch();
    // The first launch stops at the consent screen, before there is a Director, so Boot and the
    // usual waiting for a level do not fit here.
    ASSERT_TRUE(StepUntil([] { return World::Find("btnStartPlaying"); }));
    Advance(1);
    EXPECT_EQ(Director::Instance(), nullptr);
    Tap("toggleTerms");
    Tap("btnStartPlaying");
    Settle();

    EXPECT_EQ(TextOf("txtTutorial"), "Connect all the points\n at once");
    // The bottom buttons are scaled to nothing during the lesson, and the back key opens no popup
    // either. The first move ends the lesson and brings the buttons back.
    EXPECT_EQ(screen().uiBottomTr->localScale(), Vec3(0));
    EXPECT_TRUE(Shows("finger"));
    EXPECT_FALSE(World::Find("IndicatorWithMessage"));
    Back();
    EXPECT_EQ(PopupName(), "");

    DrawMoves(1);
    EXPECT_FALSE(screen().tutorial->onTutorial());
    EXPECT_EQ(screen().uiBottomTr->localScale(), Vec3(1));
    Click("btnRetry");
    ClearLevel();
    ClickWhenShown("btnClear");
    // Nothing has marked the wheel as spun on a first run, so it opens after the clear, with level
    // 2 already loaded beneath it.
    EXPECT_EQ(PopupName(), "DailyRewardPopup");
    EXPECT_EQ(screen().levelIdx(), 2);
    EXPECT_THAT(Events("LoadCompleteTime"), ElementsAre(HasSubstr("v2=IN")));
}

TEST_F(PlayJourney, TheDashLessonOutlastsTouchesAndEndsWithTheClear) {
    // 60 cleared levels fill two packs, so this is the first level of pack 2, which has a lesson
    // of its own.
    BootAfter(60);
    EXPECT_EQ(TextOf("txtTutorial"), "The dash line must be\n filled twice.");
    DrawMoves(1);
    Click("btnHint");
    EXPECT_TRUE(screen().tutorial->onTutorial());
    EXPECT_EQ(Coins(), 9);

    const Path& answer = board().figure().answer();
    // The first move still stands after the hint, so the rest of the line starts at the answer's
    // second cell. ClearLevel would begin again at the first.
    DrawPath(*this, board(), Path(answer.begin() + 1, answer.end()));
    Await("ClearPopup");
    ClickWhenShown("btnClear");
    EXPECT_FALSE(Shows("tutorial"));
    EXPECT_FALSE(Shows("finger"));
}

TEST_F(PlayJourney, OnlyAClearWithoutUndoIsPerfectAndARestartResumesAtTheNextLevel) {
    // 43 cleared levels are pack 0 and 13 of pack 1, which makes the next one Taurus 14.
    BootAfter(43);
    EXPECT_EQ(TextOf("txtLevel"), "Taurus 14");
    DrawMoves(1);
    Click("btnUndo");
    Advance(1);
    ClearLevel();
    EXPECT_EQ(TextOf("txtRibbon"), "Clear!");
    ClickWhenShown("btnClear");

    ClearLevel();
    EXPECT_EQ(TextOf("txtRibbon"), "Perfect!");
    // The gauge first shows the count from before this clear and moves up a moment later, so both
    // texts are checked a second apart.
    EXPECT_EQ(TextOf("txtProgress"), "14/20");
    Advance(1);
    EXPECT_EQ(TextOf("txtProgress"), "15/20");
    ClickWhenShown("btnClear");
    EXPECT_THAT(Events("LevelQuality"), Contains("LevelQuality v1=45 v2=1 v3=1 v4=Taurus"));

    CrashAndRestart();
    Settle();
    EXPECT_EQ(TextOf("txtLevel"), "Taurus 16");
    Click("btnPause");
    Click("level14");
    EXPECT_FALSE(Shows("perfect"));
    Click("btnPause");
    Click("level15");
    EXPECT_TRUE(Shows("perfect"));
    ClearLevel();
    // A level cleared before adds nothing to the gauge, which shows a word in place of the count.
    EXPECT_EQ(TextOf("txtProgress"), "Good");
    // A pack ends at level 30, so 31 asks for a level it does not have.
    GoTo("PlayScene", 31);
    EXPECT_EQ(screen().levelIdx(), 1);
}

TEST_F(PlayJourney, APaidHintRestartsTheLevelAndItsPriceSurvivesACrash) {
    BootAfter(4);
    // Enough for exactly two hints at 3 coins each: 6 to 3 with the first, 3 to 0 with the second.
    SetCoins(6);
    DrawMoves(2);
    Click("btnHint");
    EXPECT_EQ(TextOf("txtCoin"), "3");
    EXPECT_EQ(board().MoveCount(), 0);
    EXPECT_THAT(Events("LESS3COIN"), IsEmpty());

    // A press right after the hint, followed by the back key, must neither charge again nor leave
    // a popup open.
    Click("btnHint");
    Back();
    EXPECT_EQ(Coins(), 3);
    EXPECT_EQ(PopupName(), "");

    Advance(3);
    EXPECT_TRUE(screen().hintFinger->onActiveHint());
    Click("btnHint");
    EXPECT_THAT(Events("LESS3COIN"), ElementsAre("LESS3COIN v1=Aries_05"));
    EXPECT_TRUE(Shows("videoBox"));
    // The crash comes with the video box still up. The last 3 coins must be gone from storage by
    // then, or the hint would have been free.
    CrashAndRestart();
    Settle();
    EXPECT_EQ(Coins(), 0);
}

TEST_F(PlayJourney, AHintWithoutCoinsOffersAVideoAndElseTheStore) {
    BootAfter(4);
    // One coin below the price of a hint, so the button opens the offer: the store on the left, a
    // video on the right.
    SetCoins(2);
    Click("btnHint");
    Click("btnLeft");
    EXPECT_EQ(PopupName(), "StorePopup");
    Back();

    Click("btnHint");
    Click("btnRight");
    SkipVideo();
    Advance(2);
    EXPECT_EQ(Coins(), 2);

    Click("btnHint");
    Click("btnRight");
    WatchVideo();
    Advance(2);
    // The video pays 3 coins on top of the 2. The skipped one before it paid nothing and is
    // missing from the rewards too.
    EXPECT_EQ(TextOf("txtCoin"), "5");
    EXPECT_THAT(Events("REWARD"), ElementsAre("REWARD v1=playless3coin"));

    // Set before the restart, so the whole next run finds no video. The first hint there takes the
    // 5 coins to 2, and the second, with no video to offer, goes straight to the store.
    settings["standIn.ads"] = "fail";
    CrashAndRestart();
    Settle();
    Click("btnHint");
    Advance(4);
    Click("btnHint");
    EXPECT_EQ(Coins(), 2);
    EXPECT_EQ(PopupName(), "StorePopup");
}

TEST_F(PlayJourney, AMilestonePaysACoinAndItsVideoAnother) {
    BootAfter(9);
    ClearLevel();
    EXPECT_EQ(TextOf("txtProgress"), "9/10");
    // The button comes only after the gauge has filled, so its absence here is part of the check.
    EXPECT_FALSE(Shows("btnReward"));
    ASSERT_TRUE(StepUntil([] { return Shows("btnReward"); }));
    EXPECT_EQ(TextOf("txtCoin"), "10");
    EXPECT_EQ(TextOf("btnReward"), "X2");

    ClickWhenShown("btnReward");
    WatchVideo();
    Await("");
    EXPECT_EQ(TextOf("txtLevel"), "Aries 11");
    // The milestone takes the 9 coins to 10, and the video adds one more.
    EXPECT_EQ(TextOf("txtCoin"), "11");
    CrashAndRestart();
    Settle();
    EXPECT_EQ(Coins(), 11);
}

TEST_F(PlayJourney, ACrashUnderTheClearPopupKeepsTheLevelWithItsCoin) {
    BootAfter(9);
    ClearLevel();
    ASSERT_TRUE(StepUntil([] { return Shows("btnClear"); }));
    CrashAndRestart();
    Settle();
    EXPECT_EQ(TextOf("txtLevel"), "Aries 11");
    // The popup was never answered, yet the level counts as cleared and its coin is there, so both
    // are stored before the player presses on.
    EXPECT_EQ(Coins(), 10);
}

// The steps on the way of a new milestone's coin.
enum class CoinStep { kGauge, kRise, kFlight, kLanded };

// The step at which the player leaves the coin's popup, and how.
struct MilestoneExit {
    // Becomes the last part of the test's name, so it has to be unique among the rows and made of
    // letters, digits or underscores.
    const char* name;
    CoinStep step;
    // True kills the game at that step, false leaves by the back key.
    bool crash;
};

// GoogleTest finds this by its name and prints the row with it, instead of the raw bytes of the
// struct.
void PrintTo(const MilestoneExit& exit, std::ostream* out) { *out << exit.name; }

// Runs one journey once for each exit: clear level 10, stop at the given step of the coin's way,
// leave, and count the coins.
class MilestoneCoin : public PlayTest, public testing::WithParamInterface<MilestoneExit> {
protected:
    static bool Reached(CoinStep step) {
        // Read before the switch, so the coin's part has to exist at every step, also at those
        // that look only at a text.
        const float coinAlpha = Part("milestoneCoin").GetComponent<Sprite>()->color.a;
        switch (step) {
            case CoinStep::kGauge: return TextOf("txtProgress") == "9/10";
            case CoinStep::kRise: return coinAlpha > 0 && coinAlpha < 1;
            // The star has left the faded coin, and has yet to land.
            case CoinStep::kFlight: return coinAlpha <= 0 && TextOf("txtCoin") == "9";
            case CoinStep::kLanded: return TextOf("txtCoin") == "10";
        }
        return false;
    }
};

TEST_P(MilestoneCoin, IsPaidOnceWhereverThePopupIsLeft) {
    BootAfter(9);
    ClearLevel();
    const CoinStep step = GetParam().step;
    // Checked after every step of the game, since some of these states last only a short while.
    ASSERT_TRUE(StepUntil([step] { return Reached(step); }));
    if (GetParam().crash) {
        CrashAndRestart();
    } else {
        PressBack();
        // An empty name stands for no popup at all. The wait after it gives a coin still under way
        // the time to be paid twice, if it could be.
        Await("");
        Advance(2);
        EXPECT_EQ(TextOf("txtCoin"), "10");
        EXPECT_EQ(Coins(), 10);
        CrashAndRestart();
    }
    Settle();
    EXPECT_EQ(TextOf("txtLevel"), "Aries 11");
    // From 9 coins, a lost one would leave 9 here and one paid twice 11.
    EXPECT_EQ(Coins(), 10);
}

// The crash row stops at the earliest step, with the gauge still at 9/10, so the coin must be
// stored before any of its animation has run.
INSTANTIATE_TEST_SUITE_P(Exits, MilestoneCoin,
                         testing::Values(MilestoneExit{"Gauge", CoinStep::kGauge, false},
                                         MilestoneExit{"GaugeByCrash", CoinStep::kGauge, true},
                                         MilestoneExit{"Rise", CoinStep::kRise, false},
                                         MilestoneExit{"Flight", CoinStep::kFlight, false},
                                         MilestoneExit{"Landed", CoinStep::kLanded, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PlayJourney, APackClearAsksForARatingAndGoesOnToTheNextPack) {
    Boot(Cleared(89));
    Advance(1);
    ClearLevel();
    ClickWhenShown("btnClear");
    ASSERT_EQ(PopupName(), "DailyRewardPopup");
    // At the end of a pack the old level stays up behind the wheel and the messages. Cancer 1 is
    // loaded only after the last answer.
    EXPECT_EQ(screen().txtLevel->text(), "Gemini 30");
    Click("btnSpin");
    Await("MessagePopup");
    EXPECT_EQ(TextOf("txtTitle"), "Goodjob");
    Click("btnCenter");
    EXPECT_EQ(TextOf("txtTitle"), "Having Fun");
    Click("btnRight");
    EXPECT_EQ(TextOf("txtTitle"), "Rate us");
    Click("btnRight");
    Advance(1);
    EXPECT_EQ(Prefs::GetInt("reviewed"), 1);
    EXPECT_EQ(Progress::MostRun(2), 30);
    EXPECT_EQ(screen().txtLevel->text(), "Cancer 1");
}

TEST_F(PlayJourney, APopupThatIsClosedWithoutAResultCountsAsDismissed) {
    BootAfter(29);
    ClearLevel();
    ClickWhenShown("btnClear");
    // Closes the popup from outside, so no button supplies an answer. The journey must still go on
    // to the next pack, and the exit popup below must not be taken for a yes.
    Scene::ClosePopup("MessagePopup");
    Settle();
    ASSERT_EQ(screen().txtLevel->text(), "Taurus 1");

    WalkBackTo("IntroScene");
    Back();
    Scene::ClosePopup("ExitPopup");
    Settle();
    EXPECT_FALSE(engine().quitting());
}

TEST_F(PlayJourney, NoTouchReachesTheBoardUnderAPopupAndASwallowedLiftLeavesTheButtonsAlive) {
    BootAfter(4);
    Click("btnSetting");
    DrawMoves(2);
    EXPECT_EQ(board().MoveCount(), 0);
    Back();

    Advance(1.1f);
    Press(ScreenPointOfCell(board(), board().figure().answer().front()));
    // The back key opens the pause popup while the finger is still down on a cell, so the lift
    // after it never reaches the board. The board must not go on believing in a touch, or the
    // pause button at the end would stay dead.
    PressBack();
    Await("PausePopup");
    Release();
    Click("btnContinue");
    EXPECT_FALSE(board().onHover());
    Click("btnPause");
    EXPECT_EQ(ScreenName(), "LevelScene");
}

TEST_F(PlayJourney, ThePausePopupSellsTheEndOfAdvertsAndItsBackKeyLeaves) {
    BootAfter(4);
    Back();
    // Kept to compare with the second opening, as a popup that is shown again must not shift its
    // button.
    const Vec3 place = Part("btnAdfree").transform().position();
    Click("btnContinue");
    Back();
    EXPECT_THAT(Part("btnAdfree").transform().position(), IsNear(place));

    Click("btnAdfree");
    Step();
    Tap("btnSheetBuy");
    Settle();
    EXPECT_TRUE(Tillbox::IsRich());
    EXPECT_TRUE(Shows("logo"));
    EXPECT_FALSE(Shows("btnAdfree"));
    // The back key on the pause popup goes on to the level list, whereas btnContinue returns to
    // the level.
    Back();
    EXPECT_EQ(ScreenName(), "LevelScene");
}

TEST_F(PlayJourney, TheTitleQuitsOnlyWhenThePlayerSaysSo) {
    BootAfter(4);
    WalkBackTo("IntroScene");
    Back();
    EXPECT_EQ(PopupName(), "ExitPopup");
    // Closes the exit popup again. The next press reopens it, which is why btnStay can be clicked
    // after that.
    Back();
    Back();
    Click("btnStay");
    EXPECT_FALSE(engine().quitting());
    Back();
    Tap("btnQuit");
    EXPECT_TRUE(StepUntil([this] { return engine().quitting(); }));
}

}  // namespace
}  // namespace pinloop
