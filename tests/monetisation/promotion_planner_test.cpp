/*
 * Checks when a promotion plan is active and that its gift is given only once. The timing tests
 * set the game's clock and ask plans that they build themselves, where a field that is left out
 * sets no limit. The gift test goes through the planner's schedules into the wallet and across a
 * crash.
 */
#include "monetisation/promotion/promotion_planner.h"

#include "monetisation/monetisation_test.h"
#include "platform/core/platform_context.h"

namespace pinloop {
namespace {

using Plan = PromotionPlanner::Plan;
using PromotionPlannerTest = MonetisationTest;
using namespace std::chrono_literals;

TEST_F(PromotionPlannerTest, APlanIsActiveForItsTimePlaceAndPlayers) {
    Boot();
    SetDate({2025, 3, 12, 19, 30, 0});
    Context::ZTPlatform()->installed = {2025, 3, 1, 15, 0, 0};
    const DateTime before{2025, 3, 1}, yesterday{2025, 3, 11}, tomorrow{2025, 3, 13};
    // Puts the times on a day long past, so a daily plan can only be active if its date is ignored
    // and its time of day counts.
    const auto daily = [](std::chrono::minutes from, std::chrono::minutes to) {
        const DateTime longAgo{2020, 1, 1};
        return Plan{.begin = longAgo + from, .end = longAgo + to, .repeat = Plan::Repeat::Daily};
    };
    // All are judged at 19:30 on March 12. A daily plan from 19:00 to 1:00 runs past midnight and
    // is active, while one from 20:00 to 19:00 is in its one hour of rest. The player, who
    // installed on March 1 at 15:00, is new to a plan that began earlier that day but not to one
    // that began on March 11.
    const std::pair<Plan, bool> cases[] = {
        {{}, true},
        {{.begin = yesterday, .end = tomorrow}, true},
        {{.begin = before, .end = yesterday}, false},
        {daily(18h, 20h), true},
        {daily(18h, 19h + 29min), false},
        {daily(19h, 1h), true},
        {daily(20h, 19h), false},
        {{.regions = std::vector<std::string>{"KR", "US", "DE"}}, true},
        {{.regions = std::vector<std::string>{"KR"}}, false},
        {{.devices = std::vector{Plan::TargetDevice::Google}}, true},
        {{.devices = std::vector{Plan::TargetDevice::Amazon}}, false},
        {{.begin = before, .end = tomorrow, .user = Plan::TargetUser::New}, true},
        {{.begin = yesterday, .end = tomorrow, .user = Plan::TargetUser::New}, false},
        {{.begin = yesterday, .end = tomorrow, .user = Plan::TargetUser::Existing}, true}};
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].first.IsActive(), cases[i].second) << i;
    const auto endsAfter = [](const Plan& plan) {
        // Rounded, so that a little time passing since SetDate does not matter.
        return std::chrono::round<std::chrono::minutes>(plan.EndsAfter());
    };
    EXPECT_EQ(endsAfter(daily(18h, 20h)), 30min);
    // From 19:30 it is 4.5 hours to midnight and one more to the end at 1:00.
    EXPECT_EQ(endsAfter(daily(19h, 1h)), 5h + 30min);
    EXPECT_EQ(endsAfter({}), 0min);
}

TEST_F(PromotionPlannerTest, AnOvernightDailyPlanRunsUntilItsEndNextMorning) {
    Boot();
    const DateTime longAgo{2020, 1, 1};
    const Plan overnight{.begin = longAgo + 22h, .end = longAgo + 2h, .repeat = Plan::Repeat::Daily};
    // At 1:30 on March 13 the run that began the evening before is still on.
    const std::pair<DateTime, bool> cases[] = {{{2025, 3, 12, 21, 59, 0}, false},
                                               {{2025, 3, 12, 23, 0, 0}, true},
                                               {{2025, 3, 13, 1, 30, 0}, true},
                                               {{2025, 3, 13, 2, 1, 0}, false}};
    for (const auto& [now, active] : cases) {
        SetDate(now);
        EXPECT_EQ(overnight.IsActive(), active) << now.Format("HH:mm");
    }
}

TEST_F(PromotionPlannerTest, AGiftIsDeliveredOnceAndSavedWithItsMark) {
    Boot();
    std::vector<bool> loaded;
    const auto load = [&loaded] {
        PromotionPlanner::LoadSchedules([&loaded](bool ok) { loaded.push_back(ok); });
    };
    load();
    EXPECT_FALSE(PromotionPlanner::CurrentEvent());
    EXPECT_EQ(PromotionPlanner::CurrentPlan(), nullptr);
    // The unknown item must not keep the one after it from being delivered.
    const Plan gift{.name = "spring", .type = "gift", .items = {{"unknown"}, {"coin_small"}}};
    PromotionPlanner::SetSchedules({{.name = "sale", .type = "discount"}, gift});
    load();
    // Loading reports false while there are no schedules and true once they are set.
    EXPECT_THAT(loaded, testing::ElementsAre(false, true));
    EXPECT_EQ(PromotionPlanner::CurrentPlan()->name, "sale");
    PromotionPlanner::CurrentGift()->DeliverGift();
    EXPECT_EQ(PromotionPlanner::CurrentGift(), nullptr);

    CrashAndRestart();
    // The 9 coins of a new wallet and the 30 of coin_small.
    EXPECT_EQ(Coins(), 39);
    // This copy was never delivered itself, so what stops it is the stored mark and not a state in
    // the plan.
    gift.DeliverGift();
    EXPECT_EQ(Coins(), 39);
}

}  // namespace
}  // namespace pinloop
