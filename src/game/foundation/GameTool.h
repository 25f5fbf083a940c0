#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/foundation/EnumMembers.h"

/// The game's small helpers. Those that ask about the UI are in PointerTools.h, the player record's
/// load and save in game/player/UserData.h.
namespace GameTool {

/// The suffixes of `ToMoney`, one for each power of a thousand: none, "K", "M", "B", "T", then "AA"
/// to "AZ" and "BA" to "BZ".
extern const std::array<std::string, 57> prefixes;

/// 3725 is "01:02:05".
std::string SecondsToHour(int totalSeconds);
/// 65 is "01h05m".
std::string MinuteToHour(int minutes);
/// 45 is "45s" and 75 is "1m15s".
std::string SecondsToMinute(int seconds);
/// 5 is "05".
std::string ConvertToTens(int origin);
/// "999", "1.5K", "2.3B", "1AA". The suffix is chosen before rounding, so 999,960 is "1000K".
std::string ToMoney(double money);
/// Counts from zero: 0 is "1st" and 21 is "22nd".
std::string RankIntToText(int index);

/// Any network counts, carrier or local.
bool InternetAvailable();
/// Writes the date to the preferences under "LastOffline".
void ResetOfflineTime(engine::DateTime date);
float ConvertPixelsToDp(float px);

/// The unit vector at that many degrees.
engine::Vec2 ZRotationToVector2(float z);
inline float CalculateVelocity(float distance, float time) {
    return distance / time;
}
inline float CalculateAcceleration(float deltaVelocity, float deltaTime) {
    return deltaVelocity / deltaTime;
}

/// A unit vector.
engine::Vec2 GetRandomDirection();
/// The ends may come in either order.
float GetRandomInRange(float value_1, float value_2);

/// Draws without replacement. Asking for all the elements or more gives them in their own order;
/// asking for none gives none.
template <class T>
std::vector<T> GetRandomElements(std::vector<T> array, int count) {
    if (count >= std::ssize(array)) return array;
    std::vector<T> drawn;
    while (std::ssize(drawn) < count) {
        const auto pick = array.begin() + engine::Random::Range(0, int(array.size()));
        drawn.push_back(std::move(*pick));
        array.erase(pick);
    }
    return drawn;
}

/// One member, each as likely. An enumeration must list its members in `kEnumMembers` first.
template <class T>
T GetRandomEnumValue() {
    static_assert(std::is_enum_v<T>, "T must be an enumerated type");
    static_assert(ListedEnum<T>, "T must list its members in kEnumMembers");
    return kEnumMembers<T>[engine::Random::Range(0, int(kEnumMembers<T>.size()))].second;
}

/// An index outside the array removes nothing.
template <class T>
std::vector<T> RemoveArrayElement(std::vector<T> original, int index) {
    if (index >= 0 && index < std::ssize(original)) original.erase(original.begin() + index);
    return original;
}

/// A copy without the first element; the caller's array is left as it is.
template <class T>
std::vector<T> RemoveFirstArrayElement(std::vector<T> original) {
    return RemoveArrayElement(std::move(original), 0);
}

}  // namespace GameTool
