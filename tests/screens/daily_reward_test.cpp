/*
 * Checks the daily reward from the odds of the wheel to the coins that are paid. The fixture
 * brings the game to the title screen with no reward taken yet, so each test starts with the popup
 * open. The tests then spin, with or without a video, and compare the balance with the amount
 * under the pointer. Date changes, a skipped video and a crash in mid-spin show when the day
 * counts as used and when the coins are kept.
 */
#include "engine/core/text.h"
#include "screens/daily_reward/reward_wheel.h"
#include "screens/menu_test.h"

namespace pinloop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(RewardWheel, PaysByTheRoll) {
    // The bounds belong to the better prize: a roll of 3 still pays 100 and 3.1 pays 30. The
    // second roll may change the slot but never the amount.
    const std::pair<float, int> cases[] = {{0, 100},   {3, 100}, {3.1f, 30}, {6, 30}, {10, 10},
                                           {10.1f, 3}, {70, 3},  {70.1f, 1}, {100, 1}};
    for (const auto& [roll, coins] : cases) {
        for (const float second : {0.f, 50.f, 100.f}) {
            EXPECT_EQ(RewardWheel::kSlots[RewardWheel::SlotFor(roll, second)].coins, coins) << roll;
        }
    }
}

class DailyRewardTest : public MenuTest {
protected:
    DailyRewardTest() {
        // The game boots away from the title, so that the stored date is gone before the title
        // first looks for it.
        BootInto("PackageScene");
        Prefs::DeleteKey(Director::kLastDailyRewardKey);
        Click("btnBack");
    }

    void ComeBackToTheTitle() {
        Click("btnPackages");
        Click("btnBack");
    }

    // Gives the amount that the wheel showed under its pointer.
    int FinishSpin() {
        // By now the wheel is at rest while the popup is still open. Waiting for it to close would
        // leave no wheel to read.
        Advance(3.6f);
        int shown = 0;
        for (const SceneObject* sector : Part("wheel").children()) {
            const SceneObject& amount = *sector->Find("amount");
            // If no amount lies near enough to the pointer, the result stays 0.
            if (glm::distance(ScreenPointOf(amount), ScreenPointOf(Part("pointer"))) < 60) {
                shown = ParseInt(TextOf(sector->name() + "/amount")).value();
            }
        }
        EXPECT_TRUE(StepUntil([] { return PopupName().empty(); }));
        Settle();
        return shown;
    }
};

TEST_F(DailyRewardTest, SpinsOnceADayAndPaysTwiceAfterAVideo) {
    // Closing the popup without a spin does not use up the day, so it opens again on the return to
    // the title.
    Back();
    ComeBackToTheTitle();
    Click("btnSpin");
    // Going back during the spin must not cost the player the prize.
    PressBack();
    const int first = FinishSpin();
    EXPECT_GT(first, 0);
    EXPECT_EQ(TextOf("txtCoin"), std::to_string(9 + first));
    ComeBackToTheTitle();
    EXPECT_EQ(PopupName(), "");

    SetDate(Time::LocalNow() + std::chrono::days(1));
    ComeBackToTheTitle();
    Click("btnSpin2x");
    WatchVideo();
    const int second = FinishSpin();
    // The video doubles the prize: with 3 under the pointer, 6 coins are added.
    EXPECT_EQ(Coins(), 9 + first + 2 * second);
    EXPECT_THAT(Events("REWARD"), ElementsAre(HasSubstr("dailymorecoin")));
}

TEST_F(DailyRewardTest, TheWheelOnlyEverSlowsDown) {
    Click("btnSpin");
    const Transform& wheel = Part("wheel").transform();
    // A ceiling in degrees per frame for the first step, not a measured speed.
    float lastStep = 20;
    for (int frame = 0; frame < 200; ++frame) {
        const float before = wheel.localEulerAngles().z;
        Step();
        // The angle wraps at 360. From 358 to 2 the plain difference is -356, which the remainder
        // turns into a step of 4.
        const float step = std::remainder(wheel.localEulerAngles().z - before, 360.0f);
        ASSERT_THAT(step, testing::AllOf(testing::Ge(-0.01f), testing::Le(lastStep + 0.01f))) << frame;
        // The first frame is left out since there is no measured step before it. After that the
        // wheel may lose less than 2 degrees per frame at a time, so it never stops with a jerk.
        if (frame > 0) {
            ASSERT_LT(lastStep - step, 2) << frame;
        }
        lastStep = step;
    }
}

TEST_F(DailyRewardTest, ASkippedVideoUsesUpTheDayAndACrashInMidSpinKeepsTheCoins) {
    Click("btnSpin2x");
    SkipVideo();
    // The skipped video pays nothing, yet the date is stored. The popup stays open, and the plain
    // spin can still be taken.
    EXPECT_EQ(Coins(), 9);
    EXPECT_TRUE(Prefs::HasKey(Director::kLastDailyRewardKey));

    Click("btnSpin");
    CrashAndRestart();
    Settle();
    // The coins are there although the wheel never came to rest before the crash.
    EXPECT_GT(Coins(), 9);
}

}  // namespace
}  // namespace pinloop
