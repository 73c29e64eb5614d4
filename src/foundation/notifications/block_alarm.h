// The reminders that invite a player back: at 18:00, 1, 2, 3, 4, 7 and 14 days after the last visit.
#pragma once

#include "engine/core/date_time.h"

namespace pinloop {

class TypeInfo;

class BlockAlarm final {
public:
    static constexpr int DAILY_ALARM_HOUR = 18;

    static void Describe(TypeInfo& type);

    // Replaces every pending notification with the six reminders.
    static void RegisterAlarm();
    static void AllUnRegister();
    static void RegisterDailyAlarm();
    static DateTime GetFireTickAfterDays(int days);

    // The seven-day reward, whose week begins when this is first asked.
    static bool IsValidDailyReward();
    static bool IsExpiredSevenDaysDailyReward();
    // A reminder, a day from now, of the first reward that has not been taken.
    static void RegisterRewardDailyAlarm();
};

}  // namespace pinloop
