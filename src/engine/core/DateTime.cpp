/*
 * Stores a wall-clock time as one count of milliseconds and derives each calendar field from it
 * through std::chrono. FromUnix and ToUnix alone consult the device's time zone; the rest is
 * arithmetic on the count.
 */
#include "engine/core/DateTime.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kMillisecondsADay = 86'400'000;

chrono::year_month_day Calendar(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

// Floors instead of truncating, so that -1 ms falls on 1969-12-31 and not on 1970-01-01.
chrono::year_month_day Calendar(std::int64_t milliseconds) {
    return chrono::sys_days(chrono::floor<chrono::days>(chrono::milliseconds(milliseconds)));
}

}  // namespace

// Hours, minutes and seconds past their range carry over: 25 o'clock on 10 May becomes 01:00 on 11
// May. Parse relies on this to notice such input.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : _milliseconds(chrono::sys_days(Calendar(year, month, day)).time_since_epoch().count() *
                        kMillisecondsADay +
                    (hour * 3600 + minute * 60 + second) * 1000LL) {}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
    const int fields = std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%3d", &year, &month,
                                   &day, &hour, &minute, &second, &millisecond);
    // Six fields are enough, as the milliseconds are optional. A fraction needs all three digits:
    // ".5" reads as 5 ms, would be written back as ".005" and is therefore refused.
    if (fields < 6) return std::nullopt;
    const DateTime parsed = DateTime(year, month, day, hour, minute, second).AddSeconds(millisecond / 1000.0);
    // Writing it back catches 30 February, 25 o'clock and trailing text alike.
    return parsed.ToString() == text ? std::optional(parsed) : std::nullopt;
}

std::string DateTime::ToString() const {
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(),
                                   Minute(), Second());
    if (const auto millisecond = MillisecondOfDay() % 1000) text += fmt::format(".{:03}", millisecond);
    return text;
}

DateTime DateTime::FromUnix(double seconds) {
    // Rounding down keeps the remainder from 0 up to 1 for times before 1970 too: -0.25 becomes
    // second -1 plus 0.75.
    const auto whole = std::time_t(std::floor(seconds));
    std::tm local{};
    localtime_r(&whole, &local);
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    local.tm_sec)
        .AddSeconds(seconds - double(whole));
}

std::int64_t DateTime::ToUnix() const {
    std::tm local{};
    local.tm_year = Year() - 1900;
    local.tm_mon = Month() - 1;
    local.tm_mday = Day();
    local.tm_hour = Hour();
    local.tm_min = Minute();
    local.tm_sec = Second();
    local.tm_isdst = -1;  // whichever holds on that day
    return std::mktime(&local);
}

int DateTime::Year() const {
    return int(Calendar(_milliseconds).year());
}

int DateTime::Month() const {
    return int(unsigned(Calendar(_milliseconds).month()));
}

int DateTime::Day() const {
    return int(unsigned(Calendar(_milliseconds).day()));
}

DateTime DateTime::Date() const {
    DateTime midnight = *this;
    midnight._milliseconds -= MillisecondOfDay();
    return midnight;
}

int DateTime::DaysSince(DateTime earlier) const {
    // Both sides are midnights, so the division is exact: from 23:59 to 00:01 the next day counts
    // as 1.
    return int((Date()._milliseconds - earlier.Date()._milliseconds) / kMillisecondsADay);
}

DateTime DateTime::AddSeconds(double seconds) const {
    DateTime later = *this;
    later._milliseconds += std::llround(seconds * 1000);
    return later;
}

std::int64_t DateTime::MillisecondOfDay() const {
    // The remainder of a negative count is negative or zero, hence the added day: -1 gives
    // 86,399,999, the last millisecond of the day before.
    return (_milliseconds % kMillisecondsADay + kMillisecondsADay) % kMillisecondsADay;
}

}  // namespace engine
