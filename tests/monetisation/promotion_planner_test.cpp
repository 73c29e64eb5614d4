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
    const auto daily = [](std::chrono::minutes from, std::chrono::minutes to) {
        const DateTime longAgo{2020, 1, 1};
        return Plan{.begin = longAgo + from, .end = longAgo + to, .repeat = Plan::Repeat::Daily};
    };
    const std::pair<Plan, bool> cases[] = {
        {{}, true},
        {{.begin = yesterday, .end = tomorrow}, true},
        {{.begin = before, .end = yesterday}, false},
        {daily(18h, 20h), true},
        {daily(18h, 19h + 29min), false},
        {{.regions = std::vector<std::string>{"KR", "US", "DE"}}, true},
        {{.regions = std::vector<std::string>{"KR"}}, false},
        {{.devices = std::vector{Plan::TargetDevice::Google}}, true},
        {{.devices = std::vector{Plan::TargetDevice::Amazon}}, false},
        {{.begin = before, .end = tomorrow, .user = Plan::TargetUser::New}, true},
        {{.begin = yesterday, .end = tomorrow, .user = Plan::TargetUser::New}, false},
        {{.begin = yesterday, .end = tomorrow, .user = Plan::TargetUser::Existing}, true}};
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].first.IsActive(), cases[i].second) << i;
    EXPECT_EQ(std::chrono::round<std::chrono::minutes>(daily(18h, 20h).EndsAfter()), 30min);
}

TEST_F(PromotionPlannerTest, AGiftIsDeliveredOnceAndSavedWithItsMark) {
    Boot();
    EXPECT_FALSE(PromotionPlanner::CurrentEvent());
    const Plan gift{.name = "spring", .type = "gift", .items = {{"unknown"}, {"coin_small"}}};
    PromotionPlanner::SetSchedules({{.name = "sale", .type = "discount"}, gift});
    EXPECT_EQ(PromotionPlanner::CurrentPlan()->name, "sale");
    PromotionPlanner::CurrentGift()->DeliverGift();
    EXPECT_EQ(PromotionPlanner::CurrentGift(), nullptr);

    CrashAndRestart();
    EXPECT_EQ(Coins(), 39);
    gift.DeliverGift();
    EXPECT_EQ(Coins(), 39);
}

}  // namespace
}  // namespace pinloop
