/*
 * Loads the week's rewards from JSON and checks that there are exactly seven.
 */
#include "game/home/daily/RewardElementData.h"

#include "engine/core/JsonValue.h"

const std::vector<std::string>& RewardElementData::TypeNames() {
    // The order must match `Type`, because `Load` casts a position in this list to the enum:
    // "DAY5" is at 4, which is `Type::DAY5`.
    static const std::vector<std::string> names{"DAY1", "DAY2", "DAY3", "DAY4", "DAY5", "DAY6", "DAY7"};
    return names;
}

DailyRewardData DailyRewardData::Load() {
    const auto json = engine::JsonValue::LoadAsset("data/daily_rewards.json");
    DailyRewardData data;
    const auto days = json["days"].Items(kDays);
    if (days.size() != kDays) json["days"].Fail("the week has seven days");
    for (const auto& item : days) {
        RewardElementData day;
        day.day = item["day"].Int(1, kDays);
        day.type = RewardElementData::Type(item["type"].OneOf(RewardElementData::TypeNames()));
        day.amount = item["amount"].Int(0);
        day.description = item["description"].String();
        day.icon = engine::Sprite("icons/coin");
        // File order is kept, and the manager pairs entry i with cell i; `day` plays no part in
        // that.
        data.days.push_back(std::move(day));
    }
    return data;
}
