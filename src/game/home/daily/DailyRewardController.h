#pragma once

#include <string>

#include "engine/core/DateTime.h"

/// Date keeping for a daily reward over the string preferences: the first day of play, the last and
/// the next claim, and a count for each day. Dates are kept as text. No screen uses it.
class DailyRewardController {
public:
    static constexpr char kFirstDayDate[] = "FirstDayDate";
    static constexpr char kLastClaimDay[] = "LastClaimDay";
    static constexpr char kNextClaimDay[] = "NextClaimDay";
    static constexpr char kDayClaim[] = "DayClaim";  ///< Followed by the day's number.
    static constexpr char kLastReward[] = "LastReward";

    /// Each of these writes now, or the given default, when the key is missing, and reads it back.
    static engine::DateTime GetFirstDayDate();
    static engine::DateTime GetLastClaimDay();
    static engine::DateTime GetLastClaimDay(engine::DateTime fallback);
    static engine::DateTime GetNextClaimDay();
    static engine::DateTime GetNextClaimDay(engine::DateTime fallback);

    static void SetLastClaimDay(engine::DateTime date);
    static void SetNextClaimDay(engine::DateTime date);

    static int GetDayClaim(int day);
    static void SetDayClaim(int day, int value);

    /// Whole calendar days from the first day of play to today.
    static int DaysSinceFirstDay();

private:
    static engine::DateTime GetOrWrite(const std::string& key, engine::DateTime fallback);
    static void Write(const std::string& key, engine::DateTime date);
};
