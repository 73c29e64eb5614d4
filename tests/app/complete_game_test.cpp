/*
 * Plays twelve packs of thirty levels by tapping, and keeps its own tally of coins beside the
 * game's. PlayLevel changes the tally where the game should pay or charge, and the test compares
 * the two after each level, so a wrong amount shows at the level that caused it. Between packs the
 * date moves on by a day and the game restarts, so the saved coins are tested as well.
 */
#include <fmt/format.h>

#include "app/game.h"
#include "app/player.h"
#include "engine/runtime/time.h"
#include "puzzle/board/board.h"
#include "puzzle/flow/progress.h"
#include "screens/daily_reward/reward_wheel.h"

namespace pinloop {
namespace {

constexpr std::array kPacks{"Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
                            "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
constexpr int kLevels = 30;
constexpr int kLevelWithHint = 25, kLevelWithVideo = 15;

// The player plays a pack a day, and keeps an account of the coins.
class CompleteGameTest : public PlayerTest {
protected:
    void PlayLevel(int level) {
        if (level == kLevelWithHint) {
            Tap(Part("btnHint"));
            coins -= 3;
        }
        Solve();
        GetToPopup("ClearPopup");
        if (level % 10 == 0) coins += 1;
        if (level == kLevelWithVideo) {
            // The video is offered while the clear popup is still up, so this must come before
            // GetToBareScreen dismisses it.
            TapWhenShown("btnReward");
            WatchVideo();
            coins += 1;
        }
        if (level == 1) SpinWheel();
        GetToBareScreen();
    }

    void SpinWheel() {
        GetToPopup("DailyRewardPopup");
        TapWhenShown("btnSpin");
        // The prize is the difference, so the tally must already hold all earlier gains: with 9
        // coins counted and 14 in the game the prize is 5, and some slot must pay that.
        const int prize = Coins() - coins;
        EXPECT_THAT(RewardWheel::kSlots, testing::Contains(testing::Field(&RewardWheel::Slot::coins, prize)));
        coins += prize;
    }

    void ComeBackTomorrow() {
        SetDate(Time::LocalNow() + std::chrono::hours(24));
        Restart();
        GetToBareScreen();
    }

    int coins = 9;
};

TEST_F(CompleteGameTest, ANewPlayerClearsEveryLevelAndTheCoinsAddUp) {
    Start(StartGame);
    GetToBareScreen();
    for (const char* pack : kPacks) {
        for (int level = 1; level <= kLevels; ++level) {
            const std::string name = fmt::format("{} {}", pack, level);
            ASSERT_EQ(TextOf("txtLevel"), name);
            PlayLevel(level);
            ASSERT_EQ(Coins(), coins) << "after " << name;
            ASSERT_EQ(TextOf("txtCoin"), std::to_string(coins)) << "after " << name;
        }
        // Compares pointers, not text, which works because pack is copied from this very array. No
        // restart follows the last pack, so the check below sees the screen that the final level
        // leads to.
        if (pack != kPacks.back()) ComeBackTomorrow();
    }
    EXPECT_EQ(ScreenName(), "PackageScene");
    GoToTitle();
    EXPECT_EQ(TextOf("txtRedirect"), "Time Attack Mode");

    CrashAndRestart();
    GetToBareScreen();
    EXPECT_EQ(Progress::GetClearCount(), 360);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(TextOf("txtRedirect"), "Time Attack Mode");
    Tap(Part("btnStart"));
    GetToBareScreen();
    EXPECT_TRUE(Board::IsTimeAttackMode());
    EXPECT_THAT(UnprotectedKeys(), testing::IsEmpty());
}

}  // namespace
}  // namespace pinloop
