// A calendar date with a time of day, to the millisecond. It carries no time zone.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace pinloop {

class DateTime final {
public:
    using Duration = std::chrono::milliseconds;

    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnix(Duration sinceEpoch);

    // Patterns are made of yyyy, MM, dd, HH, mm, ss and fff; any other character stands for itself.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);
    std::string Format(std::string_view pattern) const;

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    // "Sunday" to "Saturday".
    std::string_view weekdayName() const;
    // Midnight at the start of this day.
    DateTime date() const;
    Duration sinceEpoch() const { return sinceEpoch_; }

    DateTime operator+(Duration span) const { return FromUnix(sinceEpoch_ + span); }
    DateTime operator-(Duration span) const { return FromUnix(sinceEpoch_ - span); }
    Duration operator-(const DateTime& other) const { return sinceEpoch_ - other.sinceEpoch_; }
    auto operator<=>(const DateTime&) const = default;

private:
    Duration sinceEpoch_{0};
};

}  // namespace pinloop
