#include "game/foundation/GameTool.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace {

constexpr float kReferenceDpi = 160;

}  // namespace

namespace GameTool {

const std::array<std::string, 57> prefixes = [] {
    std::array<std::string, 57> suffixes{"", "K", "M", "B", "T"};
    for (std::size_t i = 5; i < suffixes.size(); ++i) {
        const std::size_t code = i - 5;
        suffixes[i] = {char('A' + code / 26), char('A' + code % 26)};
    }
    return suffixes;
}();

std::string SecondsToHour(int totalSeconds) {
    const auto twoDigits = [](int value) { return fmt::format("{:0{}}", value, value < 0 ? 3 : 2); };
    return twoDigits(totalSeconds / 3600) + ":" + twoDigits(totalSeconds % 3600 / 60) + ":" +
           twoDigits(totalSeconds % 60);
}

std::string MinuteToHour(int minutes) {
    // Single precision, as the hours have always been counted: far beyond a lifetime it rounds.
    const int hours = static_cast<int>(static_cast<float>(minutes) / 60.f);
    return ConvertToTens(hours) + "h" + ConvertToTens(minutes % 60) + "m";
}

std::string SecondsToMinute(int seconds) {
    return seconds < 60 ? fmt::format("{}s", seconds) : fmt::format("{}m{}s", seconds / 60, seconds % 60);
}

std::string ConvertToTens(int origin) {
    return (origin <= 9 ? "0" : "") + std::to_string(origin);
}

std::string ToMoney(double money) {
    if (std::isnan(money)) return "NaN";
    if (std::isinf(money)) return money > 0 ? "Infinity" : "-Infinity";
    // Halves go to the even neighbour; adding zero turns a negative zero into a plain one.
    if (money < 1000) return fmt::format("{:.0f}", std::nearbyint(money) + 0.0);

    // Past the last suffix the amount keeps it and grows in digits.
    std::size_t magnitude = 0;
    for (; money >= 1000 && magnitude + 1 < prefixes.size(); ++magnitude) money /= 1000;
    // A half rounds up, also where the divisions have left it a hair short.
    constexpr double kHair = 1e-11;
    return fmt::format("{:.15g}{}", std::round(money * 10 + kHair) / 10, prefixes[magnitude]);
}

std::string RankIntToText(int index) {
    const long long rank = index + 1LL;
    const long long last = rank / 10 % 10 == 1 ? 0 : rank % 10;  // the teens all end in "th"
    return fmt::format("{}{}", rank, last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th");
}

bool InternetAvailable() {
    return platform::Get().device->IsOnline();
}

void ResetOfflineTime(engine::DateTime date) {
    platform::Store().SetPreference("LastOffline", date.ToString());
}

float ConvertPixelsToDp(float px) {
    return px / (engine::Screen::Dpi() / kReferenceDpi);
}

engine::Vec2 ZRotationToVector2(float z) {
    return {std::cos(z * engine::kDegToRad), std::sin(z * engine::kDegToRad)};
}

engine::Vec2 GetRandomDirection() {
    // A point on a diamond around the origin, so never too short to normalise.
    const float x = engine::Random::Range(-1.f, 1.f);
    const float height = 1 - std::abs(x);
    return glm::normalize(engine::Vec2(x, engine::Random::Value() < 0.5f ? height : -height));
}

float GetRandomInRange(float value_1, float value_2) {
    return engine::Random::Range(std::min(value_1, value_2), std::max(value_1, value_2));
}

}  // namespace GameTool
