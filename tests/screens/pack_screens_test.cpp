/*
 * Drives the pack list, the level list and the ways into a time attack as a player would, and
 * reads the outcome from texts, scene names and the selection. Most tests boot with 42 levels
 * cleared, which at 30 to a pack fills pack 0 and leaves 12 in pack 1. What must outlast a run is
 * checked after a restart, and Enter follows each restart to walk back to the screen.
 */
#include "puzzle/data/data_container.h"
#include "screens/menu_test.h"
#include "screens/packs/btn_daily_challenge.h"
#include "screens/packs/package_scene_handler.h"
#include "screens/packs/package_widget.h"
#include "screens/packs/time_attack_draw.h"
#include "ui/scrolling/sprite_scrollable_area.h"

namespace pinloop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PackScreensTest : public MenuTest {
protected:
    static PackageSceneHandler& Packs() { return *PackageSceneHandler::Instance(); }

    // The drag starts 300 pixels off the page's own point, and the wait lets the page come to rest
    // before a test reads its position.
    void Swipe(float pixels) {
        const Vec2 from = ScreenPointOf(Part("page0")) + Vec2(0, 300);
        Drag(from, from + Vec2(pixels, 0));
        Advance(1.5f);
    }

    // Asks for "level1/mask", "level2/mask" and so on up to 30, so the result is in ascending
    // order and ElementsAre can name the exact levels. An empty list means that no level shows the
    // part.
    static std::vector<int> LevelsShowing(const std::string& part) {
        std::vector<int> levels;
        for (int level = 1; level <= 30; ++level) {
            if (Shows("level" + std::to_string(level) + "/" + part)) levels.push_back(level);
        }
        return levels;
    }
};

TEST_F(PackScreensTest, LeadFromAPackToAnOpenLevel) {
    BootInto("PackageScene");
    // The record is addressed from zero: pack 1, level 3 is the button "level4", where the star is
    // expected below.
    Root::FindLevel(1, 3)->record().perfect = true;
    EXPECT_EQ(TextOf("btnPack1/txtTitle"), "Taurus Pack");
    EXPECT_EQ(TextOf("btnPack1/txtInfo"), "( 12 / 30 )");
    EXPECT_TRUE(Shows("btnPack0/imgClear"));
    EXPECT_FALSE(Shows("btnPack1/imgClear"));

    Click("btnPack0");
    EXPECT_THAT(LevelsShowing("mask"), ElementsAre());
    EXPECT_THAT(LevelsShowing("coin"), ElementsAre());
    EXPECT_THAT(LevelsShowing("glow"), ElementsAre());
    Back();

    Click("btnPack1");
    EXPECT_EQ(TextOf("txtTitle"), "Taurus");
    // Levels 1 to 12 are cleared, so the coin of level 10 is gone and those of 20 and 30 remain.
    // The glow marks level 13, the next to play.
    EXPECT_THAT(LevelsShowing("coin"), ElementsAre(20, 30));
    EXPECT_THAT(LevelsShowing("glow"), ElementsAre(13));
    EXPECT_THAT(LevelsShowing("imgStar"), ElementsAre(4));
    // Level 14 is still out of reach, so the click leaves the level list open. Level 13 opens, and
    // its stacked index is 30 + 13 = 43.
    Click("level14");
    EXPECT_EQ(ScreenName(), "LevelScene");
    Click("level13");
    EXPECT_EQ(ScreenName(), "PlayScene");
    EXPECT_EQ(Director::GetStackedLevelIdx(), 43);
}

TEST_F(PackScreensTest, ASwipeOrTheWheelTurnsAWholePageAndOpensNothing) {
    BootInto("PackageScene");
    // The rows run in order, each from the page the last one left. A swipe of -35 is too short to
    // turn, -120 turns to page 1, -200 finds no page after it, and 120 and 200 do the same on the
    // way back.
    for (const auto& [pixels, page] : {std::pair{-35.f, 0.f}, {-120, 1}, {-200, 1}, {120, 0}, {200, 0}}) {
        Swipe(pixels);
        EXPECT_EQ(ScreenName(), "PackageScene");
        EXPECT_EQ(Packs().area->Value(), page) << pixels;
        EXPECT_EQ(Packs().pages[static_cast<size_t>(page)]->color, Colors::kWhite);
    }
    Packs().area->backgroundUIItem->OnWheel.Raise(-1);
    Advance(1);
    Click("btnPack11");
    EXPECT_EQ(TextOf("txtTitle"), "Pisces");
    Click("btnBack");
    // Coming back from a pack opens the list at its first page, though the pack was chosen on the
    // second.
    EXPECT_EQ(Packs().area->Value(), 0);

    const Vec2 button = ScreenPointOf(Part("BtnTimeAttack"));
    // A drag that starts on the button must not count as a press, even one hardly longer than the
    // 35 pixels that turn no page.
    Drag(button, button + Vec2(40, 0));
    Settle();
    EXPECT_EQ(PopupName(), "");
}

TEST_F(PackScreensTest, ThirtyCoinsUnlockTimeAttackForGood) {
    BootInto("PackageScene");
    SetCoins(29);
    Click("BtnTimeAttack");
    // One coin short of the price, the purchase leads to the store and takes nothing.
    Click("btnLeft");
    EXPECT_EQ(PopupName(), "StorePopup");
    EXPECT_EQ(Coins(), 29);
    Back();

    SetCoins(30);
    Click("BtnTimeAttack");
    Click("btnLeft");
    EXPECT_EQ(ScreenName(), "PlayScene");
    EXPECT_TRUE(Selection::Get().IsTimeAttackMode());

    CrashAndRestart();
    Enter("PackageScene");
    EXPECT_EQ(Coins(), 0);
    // This time no question comes up, because the purchase was stored before the crash along with
    // the spent coins.
    Click("BtnTimeAttack");
    EXPECT_EQ(ScreenName(), "PlayScene");
}

TEST_F(PackScreensTest, AWholeVideoOpensOneRun) {
    BootInto("PackageScene");
    Click("BtnTimeAttack");
    Click("btnRight");
    SkipVideo();
    EXPECT_EQ(ScreenName(), "PackageScene");

    Advance(2);
    Click("BtnTimeAttack");
    Click("btnRight");
    WatchVideo();
    EXPECT_EQ(ScreenName(), "PlayScene");
    EXPECT_TRUE(Selection::Get().timeAttackDemo);
    EXPECT_FALSE(Director::IsPurchasedTimeAttack());
    // ElementsAre allows one event in all, so the skipped video must not have reported a reward.
    EXPECT_THAT(Events("REWARD"), ElementsAre(HasSubstr("timeattack")));
}

TEST_F(PackScreensTest, ALockedPackCanBeTriedAfterAVideo) {
    BootInto("PackageScene");
    // Locks the pack by hand, whatever the stored progress says. Its first level has the stacked
    // index 3 * 30 + 1 = 91.
    Packs().packages[3]->Init(/*islock=*/true);
    Click("btnPack3");
    Click("btnLeft");
    WatchVideo();
    EXPECT_TRUE(Selection::Get().onDemo);
    EXPECT_EQ(Director::GetStackedLevelIdx(), 91);
}

TEST_F(PackScreensTest, TheDailyChallengeIsGoneUntilTheNextDay) {
    BootInto("PackageScene");
    Click("btnDailyChallenge");
    EXPECT_TRUE(Selection::Get().IsTimeAttackMode());
    Click("btnCenter");
    BtnDailyChallenge::SetNewDay(false);
    GoTo("PackageScene");
    EXPECT_FALSE(Shows("btnDailyChallenge"));

    Restart();
    Enter("PackageScene");
    EXPECT_FALSE(Shows("btnDailyChallenge"));
    // The clock moves while the game's own storage stays, so only the new date can bring the
    // button back.
    SetDate(Time::LocalNow() + std::chrono::days(1));
    Restart();
    Enter("PackageScene");
    EXPECT_TRUE(Shows("btnDailyChallenge"));
}

TEST_F(PackScreensTest, ARunHasOnlyLevelsThatExistInPlayingOrder) {
    Boot();
    for (const auto& [clearedPacks, lastPack] : {std::pair{0, 1}, {3, 3}, {12, 11}}) {
        // Later rows write over the progress of earlier ones and never lower it, so their order
        // matters.
        for (int pack = 0; pack < clearedPacks; ++pack) Prefs::SetInt("mostrun" + std::to_string(pack), 30);
        std::vector<std::pair<unsigned, int>> order;
        for (const LevelAddress& level : BringTimeAttackLevels()) {
            EXPECT_TRUE(Root::FindLevel(level.pack, level.level));
            EXPECT_TRUE(level.level > 0 && level.pack <= lastPack);
            order.emplace_back(level.pack, level.level);
        }
        EXPECT_EQ(order.size(), 59u);
        // Looks for a neighbour that is not greater than the one before, comparing pack first and
        // level second. Finding none proves the order and also that no level comes twice.
        EXPECT_EQ(std::ranges::adjacent_find(order, std::greater_equal()), order.end());
    }
}

TEST_F(PackScreensTest, StayUsableWithNonsenseForProgressAndMissingPacks) {
    BootInto("IntroScene", {{"mostrun0", 5}, {"mostrun1", "many"}, {"bestReachTimeAttack", -3}});
    // These two are written after the boot, so nothing done while booting can have corrected them.
    Prefs::SetInt("mostrun2", -7);
    Prefs::SetInt("mostrun3", std::numeric_limits<int>::max());
    // Only pack 0 keeps its level data. The other packs must still show a count out of 30 and
    // open.
    Root::Data()->packs.resize(1);
    Click("btnPackages");
    EXPECT_EQ(TextOf("btnPack1/txtInfo"), "( 0 / 30 )");
    EXPECT_EQ(TextOf("btnPack3/txtInfo"), "( 30 / 30 )");
    EXPECT_EQ(TextOf("txtBest"), "Mode");
    Click("btnPack2");
    // A progress of -7 counts as none, so the glow is on the first level.
    EXPECT_THAT(LevelsShowing("glow"), ElementsAre(1));
}

}  // namespace
}  // namespace pinloop
