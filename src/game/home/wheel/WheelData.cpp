/*
 * Turns data/wheel.json into slots and eases, translating names to values by their position in a
 * list.
 */
#include "game/home/wheel/WheelData.h"

#include "engine/core/JsonValue.h"

namespace {

/// The eases that begin fast and settle: a wheel must come to rest, not bounce back.
const std::vector<std::string>& CurveNames() {
    // The order must match kCurves, because the index found here picks the entry there: "OutQuart"
    // gives 2, which is Ease::OutQuart.
    static const std::vector<std::string> names{"OutQuad", "OutCubic", "OutQuart", "OutSine"};
    return names;
}
constexpr engine::Ease kCurves[] = {engine::Ease::OutQuad, engine::Ease::OutCubic, engine::Ease::OutQuart,
                                    engine::Ease::OutSine};

}  // namespace

WheelData WheelData::Load() {
    const auto json = engine::JsonValue::LoadAsset("data/wheel.json");
    WheelData data;
    for (const auto& item : json["slots"].Items(1)) {
        Slot slot;
        // The position becomes the enum's number, so the names must follow the order of Type:
        // "RAINBOW" is 2.
        slot.type = Type(item["type"].OneOf({"COIN", "BOMB", "RAINBOW", "DICE"}));
        slot.count = item["count"].Int(1);
        slot.rate = item["rate"].Float();
        // A weight of zero passes.
        if (slot.rate < 0) item["rate"].Fail("a weight can't be negative");
        slot.icon = engine::Sprite(item["icon"].String());
        data.slots.push_back(std::move(slot));
    }
    for (const auto& curve : json["curves"].Items(1))
        data.curves.push_back(kCurves[curve.OneOf(CurveNames())]);
    return data;
}
