/*
 * Puts three booster buttons in a row and ties each one's press and badge to a single
 * HelperManager on that row. The manager is added first because the button actions are bound to
 * it.
 */
#include "engine/ui/Text.h"
#include "game/box/boosters/HelperItemUI.h"
#include "game/box/boosters/HelperManager.h"
#include "scenes/ingame/IngameViews.h"

namespace scenes {

namespace {

constexpr float kBoosterSide = 150;
constexpr float kBoosterPitch = 260;

}  // namespace

HelperItemUI& AddBadge(engine::Node& button) {
    auto& badge = button.Add<HelperItemUI>();
    engine::Image& counter = AddImage(button, kBoosterBadgeArt, {{-8, -8}, {96, 64}, kTopRight});
    counter.GetNode().name = "Count";
    badge.counter = counter.GetNode();
    badge.counText = AddLabel(counter.GetNode(), "x1", {{0, 2}, {84, 52}}, Outlined(kSmallestText + 2));
    // Shares the corner and offset of the counter, so the two would overlap if both were shown.
    engine::Image& ad = AddIcon(button, "icons/ad", {{-8, -8}, {72, 72}, kTopRight});
    ad.GetNode().name = "AdIcon";
    badge.adsIcon = ad.GetNode();
    // Comes last, once the counter, its text and the ad icon are all assigned.
    badge.SetCount(1);
    return badge;
}

HelperManager& AddBoosters(engine::Node& boosterRow) {
    auto& helper = boosterRow.Add<HelperManager>();
    const auto add = [&](float x, const char* icon, Action action) -> HelperItemUI& {
        const StyledButton button = AddRoundButton(boosterRow, Tone::Blue, icon,
                                                   {{x, 0}, engine::Vec2(kBoosterSide)}, std::move(action));
        return AddBadge(button.node);
    };
    // Middles are 260 apart and buttons 150 wide, which leaves gaps of 110.
    helper.bombUI = add(-kBoosterPitch, "icons/bomb", ACTION(helper, HelperManager, GetBomb));
    helper.colorfullUI = add(0, "icons/rainbow", ACTION(helper, HelperManager, GetColorfullObj));
    helper.randomDestroyUI =
        add(kBoosterPitch, "icons/dice", ACTION(helper, HelperManager, GetRandomDestroy));
    return helper;
}

}  // namespace scenes
