/*
 * Builds the player reminders on top of `Alarm`, under fixed keys, and works out the state of the
 * daily reward from dates kept in the preferences. `RegisterAlarm` clears every notification
 * before it adds its own, the reward reminder included, so `RegisterRewardDailyAlarm` has to come
 * after it for that reminder to last.
 */
#include "foundation/notifications/block_alarm.h"

#include <fmt/format.h>

#include "engine/data/prefs.h"
#include "engine/runtime/log.h"
#include "engine/runtime/random.h"
#include "engine/runtime/registry.h"
#include "engine/runtime/time.h"
#include "foundation/notifications/alarm.h"

namespace pinloop {
namespace {

constexpr const char* kTitle = "Pinloop!";
constexpr int kDailyReminders = 4;
constexpr const char* kDailyTexts[] = {
    "Pinloop! Be the master with us!",
    "Time to Challenge. Outdo yourself NOW!",
    "Need more fun? PLAY NOW!",
    "Bored? Play away your boredom now!",
};

constexpr int kRewardDays = 7;
constexpr std::string_view kRewardStartKey = "REWARD_START";
constexpr std::string_view kRewardTimeKey = "REWARD_TIME";
constexpr std::string_view kNone = "NONE";

// The day is part of the key, so registering "Daily_3" again replaces that reminder and leaves the
// other days alone.
void Remind(int day, std::string text) {
    Alarm::Register(fmt::format("Daily_{}", day), kTitle, std::move(text),
                    BlockAlarm::GetFireTickAfterDays(day), false);
}

// Nothing when no date is stored.
std::optional<int64_t> WholeDaysSince(std::string_view key) {
    const auto date = DateTime::Parse(Prefs::GetString(key, kNone), Alarm::kDateText);
    if (!date) return std::nullopt;
    // Counts full periods of 24 hours, not calendar days: the cast drops the remainder, so 23
    // hours give 0 and 47 hours give 1.
    return std::chrono::duration_cast<std::chrono::days>(Time::LocalNow() - *date).count();
}

// Takes an index from 0 to 6. The first and last have their own texts; index 2 gives 7 - 2, "Only
// 5 days left!".
std::string RewardText(int dayIndex) {
    if (dayIndex == 0) return "Get daily reward! It has just started!";
    if (dayIndex == kRewardDays - 1) return "Get daily reward! It ends today!";
    return fmt::format("Get daily reward! Only {} days left!", kRewardDays - dayIndex);
}

}  // namespace

void BlockAlarm::Describe(TypeInfo& type) {
    type.Static("RegisterAlarm", &RegisterAlarm)
        .Static("AllUnRegister", &AllUnRegister)
        .Static("RegisterDailyAlarm", &RegisterDailyAlarm)
        .Static("IsValidDailyReward", &IsValidDailyReward)
        .Static("IsExpiredSevenDaysDailyReward", &IsExpiredSevenDaysDailyReward)
        .Static("RegisterRewardDailyAlarm", &RegisterRewardDailyAlarm);
}

void BlockAlarm::RegisterAlarm() {
    AllUnRegister();
    RegisterDailyAlarm();
}

void BlockAlarm::AllUnRegister() { Alarm::AllUnregister(); }

void BlockAlarm::RegisterDailyAlarm() {
    for (int day = 1; day <= kDailyReminders; ++day) {
        // Each day draws its own text, so the same one can come up on several days.
        Remind(day, kDailyTexts[Random::Range(0, static_cast<int>(std::size(kDailyTexts)))]);
        Log::Info("RegisterDailyAlarm : " + GetFireTickAfterDays(day).Format(Alarm::kDateText));
    }
    Remind(7, "Your Pinloop levels are waiting for you. Come back and play now!");
    Remind(14, "Pinloop is ready to activate your brain.");
}

// Counts from the start of today, not from the present hour: at 21:30 on a Monday, 1 gives Tuesday
// 18:00, which is 20.5 hours away.
DateTime BlockAlarm::GetFireTickAfterDays(int days) {
    return Time::LocalNow().date() + std::chrono::days(days) + std::chrono::hours(DAILY_ALARM_HOUR);
}

bool BlockAlarm::IsValidDailyReward() {
    // The first call has a side effect: it stores the present time as the start of the week that
    // `IsExpiredSevenDaysDailyReward` measures.
    if (!WholeDaysSince(kRewardStartKey)) {
        Prefs::SetString(kRewardStartKey, Time::LocalNow().Format(Alarm::kDateText));
        Prefs::Save();
        return true;
    }
    const auto sinceLast = WholeDaysSince(kRewardTimeKey);
    return !sinceLast || (!IsExpiredSevenDaysDailyReward() && *sinceLast >= 1);
}

bool BlockAlarm::IsExpiredSevenDaysDailyReward() {
    // Without a start date the week counts as not over. At 6 days and 23 hours the count is still
    // 6, so it ends after 7 full days.
    return WholeDaysSince(kRewardStartKey).value_or(0) >= kRewardDays;
}

void BlockAlarm::RegisterRewardDailyAlarm() {
    for (int day = 0; day < kRewardDays; ++day) {
        // Skips the days that have a stored value: with "REWARD_0" and "REWARD_1" set, the
        // reminder is for index 2. When all seven are set, nothing is registered.
        if (Prefs::GetString(fmt::format("REWARD_{}", day), kNone) != kNone) continue;
        const DateTime time = Time::LocalNow() + std::chrono::days(1);
        Alarm::Register("RewardDaily", kTitle, RewardText(day), time, false);
        Log::Info("RegisterRewardDailyAlarm : " + time.Format(Alarm::kDateText));
        return;
    }
}

}  // namespace pinloop
