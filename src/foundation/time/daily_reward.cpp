/*
 * Decides whether a reward is due and which day it is for, from one stored time and one mark per
 * day. `IsRewardDay` looks only at the time; `GetRewardDay` looks at the marks, and without
 * `isProgressive` at the time too. `MarkTodayReward` writes both and saves.
 */
#include "foundation/time/daily_reward.h"

#include <algorithm>

#include "engine/data/prefs.h"
#include "engine/runtime/state.h"
#include "engine/runtime/time.h"
#include "foundation/diagnostics/debugger.h"

namespace pinloop {
namespace {

constexpr const char* kTimeKey = "ZentroDailyRewardDateTime";
constexpr const char* kTimePattern = "yyyy/MM/dd HH:mm:ss";
constexpr std::chrono::days kDay{1};

std::string DayKey(int day) { return "ZentroDailyReward" + std::to_string(day); }

// Text that does not parse gives nothing, which the callers take as no reward so far: one is due,
// and the calendar starts at day 1.
std::optional<DateTime> LastRewardTime() {
    std::string text = Prefs::GetString(kTimeKey);
    // The stored date may have the separator of another culture.
    std::ranges::replace_if(
        text, [](char c) { return c == '.' || c == '-'; }, '/');
    return DateTime::Parse(text, kTimePattern);
}

// Both give a day beyond the limit once the calendar is used up.
int ProgressiveDay() {
    // With days 1 to 3 received the loop stops at 4; with all 7 of 7 received it stops at 8.
    int day = 1;
    while (day <= DailyReward::rules().limit && DailyReward::HasRecivedReward(day)) ++day;
    return day;
}

int CalendarDay() {
    const std::optional<DateTime> last = LastRewardTime();
    if (!last) return 1;
    int received = DailyReward::kNoDay;
    for (int day = 1; day <= DailyReward::rules().limit; ++day) {
        if (DailyReward::HasRecivedReward(day)) received = day;
    }
    // Only whole spans of 24 hours count: day 3 received 50 hours ago gives 3 + 2 = 5. With no day
    // marked and one day gone the sum is -1 + 1 = 0, which is raised to 1.
    return std::max(received + static_cast<int>((Time::LocalNow() - *last) / kDay), 1);
}

}  // namespace

void DailyReward::Describe(TypeInfo& type) {
    type.Static("IsRewardDay", &IsRewardDay)
        .Static("GetRewardDay", &GetRewardDay)
        .Static("MarkTodayReward", &MarkTodayReward)
        .Static("ResetRewardDays", &ResetRewardDays);
}

DailyReward::Rules& DailyReward::rules() { return State<Rules>(); }

bool DailyReward::IsRewardDay() {
    const std::optional<DateTime> last = LastRewardTime();
    if (!last) return true;
    const DateTime now = Time::LocalNow();
    // After a reward at 23:50, `DAY_1` allows the next at midnight, `HOUR_24` only once 23:50 has
    // passed the next day.
    return rules().timeType == TIME_TYPE::DAY_1 ? last->date() != now.date() : *last + kDay < now;
}

int DailyReward::GetRewardDay() {
    Debugger::Assert(IsRewardDay(), "DailyReward.GetRewardDay : IsRewardDay false");
    const int day = rules().isProgressive ? ProgressiveDay() : CalendarDay();
    if (day <= rules().limit) return day;
    if (!rules().isRepeatDailyReward) return kNoDay;
    // Asking can thus write to the store.
    ResetRewardDays();
    return 1;
}

void DailyReward::MarkTodayReward() {
    // Must come before the new time is stored, since `GetRewardDay` asserts that a reward is still
    // due.
    if (const int day = GetRewardDay(); day != kNoDay) Prefs::SetInt(DayKey(day), 1);
    Prefs::SetString(kTimeKey, Time::LocalNow().Format(kTimePattern));
    Prefs::Save();
}

bool DailyReward::HasRecivedReward(int rewardDay) { return Prefs::GetInt(DayKey(rewardDay)) > 0; }

// The stored time stays, so a reset alone does not make a reward due.
void DailyReward::ResetRewardDays() {
    for (int day = 1; day <= rules().limit; ++day) Prefs::SetInt(DayKey(day), 0);
    Prefs::Save();
}

}  // namespace pinloop
