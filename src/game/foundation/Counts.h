#pragma once

#include <algorithm>
#include <cstdint>

/// Adds to a count (points, coins, boosters), which stops at 0 and at the largest `int`.
constexpr int AddToCount(int count, std::int64_t change) {
    return int(std::clamp<std::int64_t>(count + change, 0, INT32_MAX));
}
