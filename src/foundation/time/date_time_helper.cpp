/*
 * Puts the distance between a time and now into English words, in two styles, and finds the first
 * day of a week. `GetFriendlyRelativeTime` takes UTC and the `ToRelativeDate` overload for a time
 * takes local time, each compared with the matching clock. Both work on positive lengths and add
 * the direction themselves. The length helpers test limits in rising order, so each line relies on
 * those above it.
 */
#include "foundation/time/date_time_helper.h"

#include <fmt/format.h>

#include "engine/runtime/time.h"

namespace pinloop {
namespace {

using namespace std::chrono_literals;
using Span = DateTime::Duration;

// Fixed lengths, not calendar ones: twelve months make 360 days, five short of a year.
constexpr std::chrono::days kDay{1}, kMonth{30}, kYear{365};

// "One Month", "2 Months".
std::string Counted(int64_t count, std::string_view unit) {
    // A count of 0 also reads as "One": 362 days are past twelve months, yet 362 / 365 is 0, so
    // the text is "One Year".
    return count < 2 ? fmt::format("One {}", unit) : fmt::format("{} {}s", count, unit);
}

std::string FriendlySeconds(int64_t seconds, bool past) {
    if (seconds == 1) return past ? "One Second Ago" : "in one second";
    return past ? fmt::format("{} Seconds Ago", seconds) : fmt::format("in {} seconds", seconds);
}

std::string FriendlyLength(Span span) {
    if (span < 2min) return "A Minute";
    if (span < 45min) return fmt::format("{} Minutes", span / 1min);
    if (span < 90min) return "An Hour";
    if (span < kDay) return fmt::format("{} Hours", span / 1h);
    if (span < kMonth) return fmt::format("{} Days", span / kDay);
    return span < 12 * kMonth ? Counted(span / kMonth, "Month") : Counted(span / kYear, "Year");
}

// `round` takes halves to the even neighbour.
std::string CompactLength(Span span) {
    if (span < 45s) return "Seconds";
    if (span < 90s) return "1 Min";
    // 150 seconds are 2.5 minutes and give "2 Min"; 210 seconds are 3.5 and give "4 Min".
    if (span < 45min) return fmt::format("{} Min", std::chrono::round<std::chrono::minutes>(span).count());
    if (span < 90min) return "1 Hr";
    if (span < kDay) return fmt::format("{} Hrs", std::chrono::round<std::chrono::hours>(span).count());
    if (span < 2 * kDay) return "1 Day";
    if (span < kMonth) return fmt::format("{} Days", span / kDay);
    if (span < 2 * kMonth) return "a Month";
    if (span < kYear) return fmt::format("{} Months", span / kMonth);
    return span < 2 * kYear ? "a Year" : fmt::format("{} Years", span / kYear);
}

}  // namespace

std::string DateTimeHelper::GetFriendlyRelativeTime(DateTime utc) {
    const DateTime now = Time::UtcNow();
    if (now == utc) return "Right Now!";
    const bool past = utc < now;
    const Span span = std::chrono::abs(now - utc);
    if (span < 1min) return FriendlySeconds(span / 1s, past);
    // Counts elapsed time, not dates: anything from 24 up to 48 hours ago is "Yesterday", while 20
    // hours ago stays "20 Hours Ago" even across midnight.
    if (span / kDay == 1) return past ? "Yesterday" : "Tomorrow";
    return past ? FriendlyLength(span) + " Ago" : "In " + FriendlyLength(span);
}

std::string DateTimeHelper::ToRelativeDate(DateTime local) {
    return ToRelativeDate(Time::LocalNow() - local);
}

std::string DateTimeHelper::ToRelativeDate(Span span) {
    // A future time gives a negative span, negated because `CompactLength` would call it
    // "Seconds". Five minutes ahead reads "5 Min from Now".
    return span < 0s ? CompactLength(-span) + " from Now" : CompactLength(span);
}

DateTime DateTimeHelper::StartOfWeek(DateTime time, std::chrono::weekday startOfWeek) {
    const std::chrono::sys_days day(std::chrono::floor<std::chrono::days>(time.sinceEpoch()));
    // Weekday subtraction wraps to 0 to 6, so the result is never later than the given date: for
    // weeks from Monday, a Wednesday goes back 2 days and a Sunday 6.
    return time.date() - (std::chrono::weekday(day) - startOfWeek);
}

}  // namespace pinloop
