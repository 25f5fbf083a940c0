#pragma once

#include <fmt/core.h>

#include <string>

namespace Velmora::VelmConverter {

/// 75 is "01:15". The minutes never turn into hours.
inline std::string SecondsToMinutes(int timer) {
    const int seconds = (timer % 60 + 60) % 60;
    const long long minutes = (static_cast<long long>(timer) - seconds) / 60;
    return fmt::format("{:0{}}:{:02}", minutes, minutes < 0 ? 3 : 2, seconds);
}

}  // namespace Velmora::VelmConverter
