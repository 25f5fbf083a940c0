/*
 * Keeps dates and day counts as text in the string preferences. Reading a date can also write: the
 * first read of a missing one stores the default, so later reads return that same moment and not a
 * new "now". Reading a day's count stores nothing.
 */
#include "game/home/daily/DailyRewardController.h"

#include "engine/core/WallClock.h"
#include "platform/Platform.h"

engine::DateTime DailyRewardController::GetOrWrite(const std::string& key, engine::DateTime fallback) {
    platform::SaveStore& store = platform::Store();
    const std::string stored = store.GetPreference(key);
    if (auto date = engine::DateTime::Parse(stored)) return *date;
    // Missing or unreadable: start from the default, as if it had always been there.
    Write(key, fallback);
    // Reading back gives the first caller the same value as later ones, including any precision
    // lost in the text. The default serves if the text cannot be parsed.
    return engine::DateTime::Parse(store.GetPreference(key)).value_or(fallback);
}

void DailyRewardController::Write(const std::string& key, engine::DateTime date) {
    platform::Store().SetPreference(key, date.ToString());
}

engine::DateTime DailyRewardController::GetFirstDayDate() {
    return GetOrWrite(kFirstDayDate, engine::WallClock::Now());
}

engine::DateTime DailyRewardController::GetLastClaimDay() {
    return GetLastClaimDay(engine::WallClock::Now());
}

engine::DateTime DailyRewardController::GetLastClaimDay(engine::DateTime fallback) {
    return GetOrWrite(kLastClaimDay, fallback);
}

engine::DateTime DailyRewardController::GetNextClaimDay() {
    return GetNextClaimDay(engine::WallClock::Now());
}

engine::DateTime DailyRewardController::GetNextClaimDay(engine::DateTime fallback) {
    return GetOrWrite(kNextClaimDay, fallback);
}

void DailyRewardController::SetLastClaimDay(engine::DateTime date) {
    Write(kLastClaimDay, date);
}

void DailyRewardController::SetNextClaimDay(engine::DateTime date) {
    Write(kNextClaimDay, date);
}

int DailyRewardController::GetDayClaim(int day) {
    // Day 3 is kept under "DayClaim3".
    const std::string stored = platform::Store().GetPreference(kDayClaim + std::to_string(day), "0");
    try {
        return std::stoi(stored);
    } catch (const std::exception&) {
        // Text without a leading number and a value too large for an int both count as 0, while
        // "12abc" still reads as 12.
        return 0;
    }
}

void DailyRewardController::SetDayClaim(int day, int value) {
    platform::Store().SetPreference(kDayClaim + std::to_string(day), std::to_string(value));
}

int DailyRewardController::DaysSinceFirstDay() {
    // The very first call stores the present moment as the first day, and so gives 0.
    return engine::WallClock::Now().DaysSince(GetFirstDayDate());
}
