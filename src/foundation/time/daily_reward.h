// A calendar of daily rewards, kept in the preference store.
#pragma once

namespace pinloop {

class TypeInfo;

class DailyReward final {
public:
    // A reward is due again after 24 hours, or on the next calendar day.
    enum class TIME_TYPE { HOUR_24, DAY_1 };

    struct Rules {
        // After the last day, start again at day 1.
        bool isRepeatDailyReward = false;
        // The due day is the first not yet received; otherwise missed days are skipped.
        bool isProgressive = false;
        TIME_TYPE timeType = TIME_TYPE::HOUR_24;
        int limit = 7;
    };

    static constexpr int kNoDay = -1;

    static void Describe(TypeInfo& type);
    static Rules& rules();

    static bool IsRewardDay();
    // 1 to `limit`, or `kNoDay` when none is left. Asking while no reward is due fails an assertion.
    static int GetRewardDay();
    static void MarkTodayReward();
    static bool HasRecivedReward(int rewardDay);
    static void ResetRewardDays();
};

}  // namespace pinloop
