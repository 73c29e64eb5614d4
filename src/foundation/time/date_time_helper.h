// Short English texts for how far away a time is, and the start of a week.
#pragma once

#include "engine/core/date_time.h"

namespace pinloop {

class DateTimeHelper final {
public:
    // "3 Hours Ago", "In A Minute".
    static std::string GetFriendlyRelativeTime(DateTime utc);
    // "3 Hrs" for the past or a positive span, "5 Min from Now" for the future or a negative one.
    static std::string ToRelativeDate(DateTime local);
    static std::string ToRelativeDate(DateTime::Duration span);
    // Midnight of the latest such weekday on or before `time`.
    static DateTime StartOfWeek(DateTime time, std::chrono::weekday startOfWeek);
};

}  // namespace pinloop
