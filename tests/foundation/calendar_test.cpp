/*
 * Checks when a daily reward falls due and which day it counts as, and how distances in time are
 * put into words. The reward tests set the date, mark a reward and ask again at a later date, so
 * their results rest on what the mark stored in the preferences. The wording tests compare fixed
 * distances on both sides of the current time.
 */
#include "engine/data/prefs.h"
#include "engine/runtime/time.h"
#include "foundation/time/daily_reward.h"
#include "foundation/time/date_time_helper.h"
#include "support/game_test.h"

namespace pinloop {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;
using DailyRewardTest = GameTest;
using DateTimeHelperTest = GameTest;

TEST_F(DailyRewardTest, IsDueAfter24HoursOrOnANewDay) {
    SetDate({2025, 3, 1, 23, 0, 0});
    EXPECT_TRUE(DailyReward::IsRewardDay());
    DailyReward::MarkTodayReward();
    // A crash skips the orderly shutdown, so both values are found afterwards only if the mark
    // itself saved them.
    CrashAndRestart();
    EXPECT_EQ(Prefs::GetString("ZentroDailyRewardDateTime"), "2025/03/01 23:00:00");
    EXPECT_EQ(Prefs::GetInt("ZentroDailyReward1"), 1);

    // Nine hours have passed, too few for the default rule, but the date has changed, which is
    // enough for DAY_1.
    SetDate({2025, 3, 2, 8, 0, 0});
    EXPECT_FALSE(DailyReward::IsRewardDay());
    DailyReward::rules().timeType = DailyReward::TIME_TYPE::DAY_1;
    EXPECT_TRUE(DailyReward::IsRewardDay());
}

TEST_F(DailyRewardTest, TheCalendarSkipsMissedDaysAndProgressDoesNot) {
    SetDate({2025, 3, 1, 10, 0, 0});
    DailyReward::MarkTodayReward();
    // Three days after day 1 the calendar count is 1 + 3 = 4, while progress moves on by one
    // reward only, to 2.
    SetDate({2025, 3, 4, 11, 0, 0});
    EXPECT_EQ(DailyReward::GetRewardDay(), 4);
    DailyReward::rules().isProgressive = true;
    EXPECT_EQ(DailyReward::GetRewardDay(), 2);

    // The next reward would be day 2, past the limit, so there is none. With repetition the count
    // starts over at 1, and day 1 then reads as not received although it was marked above.
    DailyReward::rules().limit = 1;
    EXPECT_EQ(DailyReward::GetRewardDay(), -1);
    DailyReward::rules().isRepeatDailyReward = true;
    EXPECT_EQ(DailyReward::GetRewardDay(), 1);
    EXPECT_FALSE(DailyReward::HasRecivedReward(1));
}

TEST_F(DailyRewardTest, NoDayBelowOneIsDueOrMarked) {
    Prefs::SetString("ZentroDailyRewardDateTime", "2025.03.01 10:00:00");
    SetDate({2025, 3, 2, 11, 0, 0});
    EXPECT_EQ(DailyReward::GetRewardDay(), 1);
    SetDate({2025, 4, 1, 11, 0, 0});
    DailyReward::MarkTodayReward();
    // The one key left is the date written at the top of the test, so the mark stored no received
    // day.
    EXPECT_THAT(Prefs::Keys(), testing::ElementsAre("ZentroDailyRewardDateTime"));
}

TEST_F(DateTimeHelperTest, PutsDistancesIntoWords) {
    // The compact form rounds, with halves going to the even number: 90, 150 and 210 seconds are
    // 1.5, 2.5 and 3.5 minutes and give 2, 2 and 4. The friendly form cuts off and gives 1, 2 and
    // 3.
    const struct {
        DateTime::Duration span;
        const char *past, *future, *compact;
    } cases[] = {
        {1s, "One Second Ago", "in one second", "Seconds"},
        {45s, "45 Seconds Ago", "in 45 seconds", "1 Min"},
        {90s, "A Minute Ago", "In A Minute", "2 Min"},
        {150s, "2 Minutes Ago", "In 2 Minutes", "2 Min"},
        {210s, "3 Minutes Ago", "In 3 Minutes", "4 Min"},
        {45min, "An Hour Ago", "In An Hour", "1 Hr"},
        {100min, "1 Hours Ago", "In 1 Hours", "2 Hrs"},
        {24h, "Yesterday", "Tomorrow", "1 Day"},
        {48h, "2 Days Ago", "In 2 Days", "2 Days"},
        {days(59), "One Month Ago", "In One Month", "a Month"},
        {days(60), "2 Months Ago", "In 2 Months", "2 Months"},
        {days(360), "One Year Ago", "In One Year", "12 Months"},
        {days(365), "One Year Ago", "In One Year", "a Year"},
        {days(730), "2 Years Ago", "In 2 Years", "2 Years"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTimeHelper::GetFriendlyRelativeTime(Time::UtcNow() - c.span), c.past);
        EXPECT_EQ(DateTimeHelper::GetFriendlyRelativeTime(Time::UtcNow() + c.span), c.future);
        EXPECT_EQ(DateTimeHelper::ToRelativeDate(Time::LocalNow() - c.span), c.compact);
        EXPECT_EQ(DateTimeHelper::ToRelativeDate(-c.span), std::string(c.compact) + " from Now");
    }
    EXPECT_EQ(DateTimeHelper::GetFriendlyRelativeTime(Time::UtcNow()), "Right Now!");
}

TEST_F(DateTimeHelperTest, AWeekStartsOnOrBeforeTheDay) {
    const DateTime wednesday(2025, 3, 12, 15, 0, 0);
    EXPECT_EQ(DateTimeHelper::StartOfWeek(wednesday, std::chrono::Monday), DateTime(2025, 3, 10));
    EXPECT_EQ(DateTimeHelper::StartOfWeek(wednesday, std::chrono::Wednesday), DateTime(2025, 3, 12));
    // Thursday has not come yet in this week, so the start lies six days back and not one day
    // ahead.
    EXPECT_EQ(DateTimeHelper::StartOfWeek(wednesday, std::chrono::Thursday), DateTime(2025, 3, 6));
}

}  // namespace
}  // namespace pinloop
