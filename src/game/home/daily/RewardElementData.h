#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"

/// One day of the daily reward: the coins of a plain claim and, on the third, fifth and seventh day,
/// a booster as well.
struct RewardElementData {
    enum class Type { DAY1, DAY2, DAY3, DAY4, DAY5, DAY6, DAY7 };

    int day = 1;
    engine::Sprite icon;
    std::string description;  ///< The text of the cell and of the reward popup.
    int amount = 0;           ///< Coins of a plain claim.
    Type type = Type::DAY1;

    /// "DAY1" to "DAY7".
    static const std::vector<std::string>& TypeNames();
};

/// The seven days, from data/daily_rewards.json. Reach it with `engine::Content<DailyRewardData>()`.
struct DailyRewardData {
    static constexpr int kDays = 7;

    std::vector<RewardElementData> days;

    static DailyRewardData Load();
};
