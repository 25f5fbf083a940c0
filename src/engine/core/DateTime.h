#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// What a calendar and a clock on the wall show, to the millisecond and without a time zone: a day
/// later is always the same time of day. The default lies long before any real date (year 1).
class DateTime {
public:
    DateTime() : DateTime(1, 1, 1) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Reads what `ToString` writes.
    static std::optional<DateTime> Parse(std::string_view text);
    /// "2030-05-10T14:37:00", with ".250" where there are milliseconds.
    std::string ToString() const;

    /// To and from seconds since 1970 UTC, by the device's time zone.
    static DateTime FromUnix(double seconds);
    std::int64_t ToUnix() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return int(MillisecondOfDay() / 3'600'000); }
    int Minute() const { return int(MillisecondOfDay() / 60'000 % 60); }
    int Second() const { return int(MillisecondOfDay() / 1000 % 60); }
    /// The midnight that began this day.
    DateTime Date() const;
    /// Calendar days from `earlier`'s date to this one's.
    int DaysSince(DateTime earlier) const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400); }
    /// In seconds.
    double operator-(DateTime other) const { return double(_milliseconds - other._milliseconds) / 1000; }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t MillisecondOfDay() const;

    std::int64_t _milliseconds;  ///< Since the wall showed 1970-01-01T00:00:00.
};

}  // namespace engine
