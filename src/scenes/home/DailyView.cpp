/*
 * Builds the daily reward panel and the popup that presents a single day's prize. `AddDailyReward`
 * creates the manager, then one reward popup, then a cell for each day in the content data; the
 * cells share that popup. The helpers create nodes and store references to them in the game
 * classes' fields, while labels whose text depends on state start empty. The order of creation
 * matters, because siblings added later are drawn over earlier ones.
 */
#include "engine/core/Content.h"
#include "engine/ui/ControlName.h"
#include "game/home/daily/DailyRewardManager.h"
#include "game/home/daily/DailyRewardPopup.h"
#include "scenes/home/HomeScreen.h"
#include "scenes/kit/Popups.h"

namespace scenes {
namespace {

// Three cells of 270 with two gaps of 20 span 850, the width of `kLastCell`, so the wide cell
// lines up with the grid above it. Change these sizes together.
constexpr engine::Vec2 kCell{270, 330};
constexpr engine::Vec2 kLastCell{850, 300};

/// The picture of what a day gives besides coins.
std::string_view DayIcon(RewardElementData::Type type) {
    switch (type) {
        case RewardElementData::Type::DAY3:
            return "icons/bomb";
        case RewardElementData::Type::DAY5:
            return "icons/rainbow";
        case RewardElementData::Type::DAY7:
            return "icons/dice";
        default:
            return "icons/coins_small";
    }
}

DailyRewardPopup& AddRewardPopup(HomeScreen& home) {
    auto& popup = home.popups.AddChild("DailyRewardPopup").Add<DailyRewardPopup>();
    const engine::Vec2 size{860, 900};
    const Panel panel = DressPopup(popup, "Daily Reward", {{0, HomeScreen::kPopupLift}, size});
    popup.frame = panel.node.Get<engine::Image>();
    popup.normalFrame = Art("ui/panel");
    popup.day7Frame = Art("ui/panel");
    AddRays(panel.node, {{0, 140}, engine::Vec2(600)});
    popup.titleFrame = AddImage(panel.node, "ui/card_gold", {{0, 330}, {360, 90}}).GetNode();
    popup.titleText = AddLabel(*popup.titleFrame, "", {{0, 0}, {320, 70}}, Outlined(kBodyText));
    // The four icons share one spot and one size, so they would cover each other if more than one
    // were active.
    popup.coinIcon = AddIcon(panel.node, "icons/coins_medium", {{0, 150}, engine::Vec2(260)}).GetNode();
    popup.day3Icon = AddIcon(panel.node, "icons/bomb", {{0, 150}, engine::Vec2(260)}).GetNode();
    popup.day5Icon = AddIcon(panel.node, "icons/rainbow", {{0, 150}, engine::Vec2(260)}).GetNode();
    popup.day7Icon = AddIcon(panel.node, "icons/dice", {{0, 150}, engine::Vec2(260)}).GetNode();
    popup.valueText = AddLabel(panel.node, "", {{0, -70}, {640, 100}}, Ink(kTitleText));
    // The two buttons sit 190 either side of the middle and are 340 wide, which leaves 40 between
    // them.
    AddButton(panel.node, Tone::Blue, "Claim", {{-190, 110}, {340, 150}, kBottom},
              Quiet(ACTION(popup, DailyRewardPopup, Skip)));
    AddButton(panel.node, Tone::Amber, "x2", {{190, 110}, {340, 150}, kBottom},
              Quiet(ACTION(popup, DailyRewardPopup, ClaimX2)), "icons/ad");
    return popup;
}

/// The week's last and biggest prize fills its wide cell: its day and what it gives on the left,
/// the coins and the dice large on the right.
void AddGrandPrizeFace(DailyRewardElement& cell, const RewardElementData& day, engine::Vec2 size) {
    engine::Node& node = cell.GetNode();
    // Both are measured from the cell's centre. For a width of 850 the words centre on -202.5 with
    // 385 of room, so they run from -395 to -10 and stay in the left half.
    const float words = -size.x / 4 + 10, room = size.x / 2 - 40;
    AddLabel(node, "Day " + std::to_string(day.day), {{words, 50}, {room, 80}}, Ink(kTitleText));
    cell.description = AddLabel(node, "", {{words, -50}, {room, 60}}, Ink(kBodyText));
    constexpr float kPrize = 190;
    AddIcon(node, "icons/coins_medium", {{size.x / 4 - 90, 0}, engine::Vec2(kPrize)});
    // The dice become the cell's icon; the coins beside them are plain decoration that the cell
    // holds no reference to.
    cell.icon =
        AddIcon(node, DayIcon(RewardElementData::Type::DAY7), {{size.x / 4 + 90, 0}, engine::Vec2(kPrize)})
            .GetNode();
}

DailyRewardElement& AddCell(engine::Node& parent, const RewardElementData& day, const Place& place,
                            DailyRewardPopup& rewardPopup) {
    engine::Image& frame = AddImage(parent, "ui/card", place);
    // The card has to be a raycast target, or a tap would not find the cell's click handler.
    frame.raycastTarget = true;
    engine::Node& node = frame.GetNode();
    node.name = "Day" + std::to_string(day.day);
    auto& cell = node.Add<DailyRewardElement>();
    node.Add<engine::ControlName>("DailyRewardElement.OnPointerClick");
    cell.frame = frame;
    cell.normalFrame = Art("ui/card");
    cell.sellectFrame = Art("ui/card_selected");
    cell.rewardPopup = rewardPopup;

    // The face is chosen by the day's type, but `AddDailyReward` chooses the wide place by index.
    // The two agree when the DAY7 entry stands at index `kDays - 1`.
    if (day.type == RewardElementData::Type::DAY7) {
        AddGrandPrizeFace(cell, day, place.size);
    } else {
        const float h = place.size.y;
        AddLabel(node, "Day " + std::to_string(day.day), {{0, -44}, {place.size.x - 40, 56}, kTop},
                 Ink(kBodyText));
        // A cell 330 high gets an icon of 138.6; the cap of 150 takes effect above a height of
        // about 357.
        cell.icon =
            AddIcon(node, DayIcon(day.type), {{0, 8}, engine::Vec2(std::min(h * 0.42f, 150.f))}).GetNode();
        cell.description = AddLabel(node, "", {{0, 44}, {place.size.x - 30, 56}, kBottom}, Ink(kSmallText));
    }

    // The two covers are added after the face so that they darken it, and the ad icon comes after
    // both so that it stays bright on the corner.
    cell.fill = AddStretched(node, "Claimed", {6, 6});
    AddImage(*cell.fill, "ui/rounded", {{0, 0}, place.size - 16.f}).color = kInk.WithAlpha(0.45f);
    AddIcon(*cell.fill, "icons/check", {{0, 0}, engine::Vec2(120)}).color = kGreen;

    cell.mask = AddStretched(node, "Tomorrow", {6, 6});
    AddImage(*cell.mask, "ui/rounded", {{0, 0}, place.size - 16.f}).color = kInk.WithAlpha(0.35f);
    cell.countText = AddLabel(*cell.mask, "", {{0, 0}, {place.size.x - 30, 64}}, Outlined(kBodyText));
    cell.adsIcon = AddIcon(node, "icons/ad", {{-18, -18}, engine::Vec2(80), kTopRight}).GetNode();
    return cell;
}

}  // namespace

DailyRewardManager& AddDailyReward(HomeScreen& home) {
    auto& manager = home.popups.AddChild("DailyRewardManager").Add<DailyRewardManager>();
    const engine::Vec2 size{980, 1420};
    const Panel panel = DressPopup(manager, "Daily Reward", {{0, HomeScreen::kPopupLift}, size});
    // Added after the manager, so it opens over the weekly panel.
    DailyRewardPopup& rewardPopup = AddRewardPopup(home);

    const auto& days = engine::Content<DailyRewardData>().days;
    manager._listElementData = days;
    AddLabel(panel.node, "Come back every day for more!", {{0, -kPanelHeader - 40}, {size.x - 120, 60}, kTop},
             Paragraph(kBodyText));
    for (int i = 0; i < int(days.size()); ++i) {
        // With fewer than `kDays` entries no cell takes the wide place, and the bottom of the
        // panel stays empty.
        const bool last = i == DailyRewardData::kDays - 1;
        const int row = i / 3, column = i % 3;
        // Index 4 falls in row 1, column 1: x is 0 and y is 120 + 165 + 354 = 639 below the
        // header. The last cell is measured from the bottom instead, its centre at 280 and its
        // lower edge at 130.
        const Place place = last ? Place{{0, 130 + kLastCell.y / 2}, kLastCell, kBottom}
                                 : Place{{(column - 1) * (kCell.x + 20.f),
                                          -kPanelHeader - 120 - kCell.y / 2 - row * (kCell.y + 24)},
                                         kCell,
                                         kTop};
        // Views are appended in the order of the data, so view i belongs to entry i of
        // `_listElementData`.
        manager._listElementView.emplace_back(AddCell(panel.node, days[i], place, rewardPopup));
    }
    AddCloseButton(panel.node, ACTION(manager, DailyRewardManager, ClosePopup));
    return manager;
}

}  // namespace scenes
