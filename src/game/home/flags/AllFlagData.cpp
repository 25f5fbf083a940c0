/*
 * Builds the flag list from JSON and answers lookups by ID or at random.
 */
#include "game/home/flags/AllFlagData.h"

#include "engine/core/Content.h"
#include "engine/core/JsonValue.h"
#include "engine/core/Random.h"

namespace {

constexpr char kDefaultFlag[] = "1";

}  // namespace

AllFlagData AllFlagData::Load() {
    const auto json = engine::JsonValue::LoadAsset("data/flags.json");
    AllFlagData data;
    for (const auto& item : json["flags"].Items(1)) {
        const std::string code = item["code"].String();
        if (code.size() != 2) item["code"].Fail("a country's code has two letters");
        data.allFlags.push_back({item["ID"].String(), engine::Sprite("flags/" + code)});
    }
    // A new player's record starts on this flag.
    if (data.GetFlagSprite(kDefaultFlag).Name().empty()) json["flags"].Fail("the flag \"1\" is missing");
    return data;
}

// The result is a reference, so a list passed in must outlive its use.
const AllFlagData& AllFlagData::OrShipped(const AllFlagData* chosen) {
    return chosen ? *chosen : engine::Content<AllFlagData>();
}

// Needs a list with at least one flag, since the draw is used directly as an index.
const AllFlagData::Flag& AllFlagData::GetRandomFlag() const {
    return allFlags[engine::Random::Range(0, int(allFlags.size()))];
}

const AllFlagData::Flag& AllFlagData::GetRandomFlag(engine::RandomStream& random) const {
    return allFlags[random.Range(0, int(allFlags.size()))];
}

engine::Sprite AllFlagData::GetFlagSprite(const std::string& ID) const {
    for (const Flag& flag : allFlags) {
        if (flag.ID == ID) return flag.flag;
    }
    return {};
}
