/*
 * Converts between a count of milliseconds since 1970 and calendar fields or text. FieldsOf splits
 * the count, and both Format and the getters read from its array. Parse fills such an array from
 * the text, builds a time and formats it again to check the result.
 */
#include "engine/core/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/text.h"

namespace pinloop {
namespace {

namespace chrono = std::chrono;

// The order is shared with `Fields`, FieldsOf, the unpacking in Parse and the indices in the
// getters, so they have to change together. Case tells months (MM) from minutes (mm).
constexpr std::array<std::string_view, 7> kTokens = {"yyyy", "MM", "dd", "HH", "mm", "ss", "fff"};
// In the order of `kTokens`.
using Fields = std::array<int, kTokens.size()>;

std::optional<size_t> TokenAtStart(std::string_view pattern) {
    for (size_t i = 0; i < kTokens.size(); ++i) {
        if (pattern.starts_with(kTokens[i])) return i;
    }
    return std::nullopt;
}

// Rounds down, not towards zero, so a time before 1970 falls on its own day: -1 ms belongs to 31
// December 1969.
chrono::sys_days DayOf(DateTime::Duration sinceEpoch) {
    return chrono::sys_days(chrono::floor<chrono::days>(sinceEpoch));
}

Fields FieldsOf(DateTime::Duration sinceEpoch) {
    const chrono::year_month_day date(DayOf(sinceEpoch));
    // Never negative, as the day was rounded down: -1 ms leaves 23:59:59.999.
    const chrono::hh_mm_ss time(sinceEpoch - DayOf(sinceEpoch).time_since_epoch());
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            static_cast<int>(time.subseconds().count())};
}

}  // namespace

// Hours, minutes and seconds are simply added, so hour 25 is 1 o'clock on the next day.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : sinceEpoch_(chrono::sys_days(chrono::year(year) / month / day).time_since_epoch() +
                  chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second)) {}

DateTime DateTime::FromUnix(Duration sinceEpoch) {
    DateTime time;
    time.sinceEpoch_ = sinceEpoch;
    return time;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    // Each token takes as many characters as it has letters, so text and pattern must be equally
    // long.
    if (text.size() != pattern.size()) return std::nullopt;
    // Fields that the pattern doesn't name keep the values of 1 January 1970 at midnight.
    Fields fields = FieldsOf(Duration(0));
    for (size_t at = 0; at < pattern.size();) {
        const auto token = TokenAtStart(pattern.substr(at));
        const size_t length = token ? kTokens[*token].size() : 1;
        // A part that isn't a number becomes -1 and is turned down after the loop. Other
        // characters are skipped here and compared at the end.
        if (token) fields[*token] = ParseInt(text.substr(at, length)).value_or(-1);
        at += length;
    }
    if (std::ranges::min(fields) < 0) return std::nullopt;
    const auto [year, month, day, hour, minute, second, milliseconds] = fields;
    // 2023-02-30 becomes 2 March here, so it formats as 2023-03-02 and is rejected.
    const DateTime time = DateTime(year, month, day, hour, minute, second) + Duration(milliseconds);
    // A day that does not exist, or a stray character, comes out as another text.
    return time.Format(pattern) == text ? std::optional(time) : std::nullopt;
}

std::string DateTime::Format(std::string_view pattern) const {
    const Fields fields = FieldsOf(sinceEpoch_);
    std::string text;
    while (!pattern.empty()) {
        const auto token = TokenAtStart(pattern);
        const size_t length = token ? kTokens[*token].size() : 1;
        // Numbers are padded with zeros to the token's length: month 3 under MM gives "03".
        text += token ? fmt::format("{:0{}}", fields[*token], length) : std::string(1, pattern.front());
        pattern.remove_prefix(length);
    }
    return text;
}

int DateTime::year() const { return FieldsOf(sinceEpoch_)[0]; }
int DateTime::month() const { return FieldsOf(sinceEpoch_)[1]; }
int DateTime::day() const { return FieldsOf(sinceEpoch_)[2]; }
int DateTime::hour() const { return FieldsOf(sinceEpoch_)[3]; }
int DateTime::minute() const { return FieldsOf(sinceEpoch_)[4]; }
int DateTime::second() const { return FieldsOf(sinceEpoch_)[5]; }

std::string_view DateTime::weekdayName() const {
    constexpr std::string_view kNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
    // The encoding counts from Sunday as 0, which fixes the order of the names.
    return kNames[chrono::weekday(DayOf(sinceEpoch_)).c_encoding()];
}

DateTime DateTime::date() const { return FromUnix(DayOf(sinceEpoch_).time_since_epoch()); }

}  // namespace pinloop
