/*
 * Reads the level-to-scale table from JSON into a list that lookups scan in file order, so the
 * first of two entries for one level wins.
 */
#include "game/box/objects/ScaleData.h"

#include "engine/core/JsonValue.h"

ScaleData ScaleData::Load() {
    const auto json = engine::JsonValue::LoadAsset("data/scales.json");
    ScaleData data;
    for (const auto& entry : json["allScale"].Items(1)) {
        data.allScale.push_back({entry["level"].Int(), entry["scale"].Float()});
    }
    return data;
}

float ScaleData::GetLevelScale(int level) const {
    for (const ObjectScale& entry : allScale) {
        if (entry.level == level) return entry.scale;
    }
    return allScale.front().scale;
}
