/*
 * Builds the daily wheel popup and the prize popup that its slots lead to. The prize popup is made
 * first because each slot keeps a reference to it. The slots are children of the disc, which
 * carries DailySpin, so they turn with it, while the rim, hub, frame and pointer hang from the
 * wheel node and stay still. Slot count, prizes and spin curves come from WheelData.
 */
#include <cmath>

#include "engine/core/Content.h"
#include "game/home/wheel/DailySpinPopup.h"
#include "game/home/wheel/SpinRewardPopup.h"
#include "game/home/wheel/WheelData.h"
#include "scenes/home/HomeScreen.h"
#include "scenes/kit/Popups.h"

namespace scenes {
namespace {

// Resizes the disc, rim, prize circle and pointer together: at 0.9 the disc is 684 across and the
// prizes sit 225 from the middle. The prize icons and slot boxes have fixed sizes, so check their
// fit after a change.
constexpr float kWheelScale = 0.9f;
constexpr float kDisc = 760 * kWheelScale;
constexpr float kRim = 860 * kWheelScale;
constexpr float kPrizeRadius = 250 * kWheelScale;
constexpr float kPointerAbove = 400 * kWheelScale;
constexpr float kPrizeIcon = 120;
constexpr float kWheelY = 150;  ///< From the panel's middle.

SpinRewardPopup& AddPrizePopup(HomeScreen& home) {
    auto& popup = home.popups.AddChild("SpinRewardPopup").Add<SpinRewardPopup>();
    const engine::Vec2 size{860, 860};
    const Panel panel = DressPopup(popup, "You won!", {{0, HomeScreen::kPopupLift}, size});
    AddRays(panel.node, {{0, 130}, engine::Vec2(600)});
    // Icon and value start empty because the prize is not known until a spin ends.
    engine::Image& icon = AddIcon(panel.node, "", {{0, 150}, engine::Vec2(260)});
    auto& resize = icon.GetNode().Add<IconResize>();
    resize.image = icon;
    popup.iconImage = resize;
    popup.valueText = AddLabel(panel.node, "", {{0, -40}, {500, 100}}, Ink(kTitleText * 1.2f));
    AddButton(panel.node, Tone::Blue, "Claim", {{-190, 110}, {340, 150}, kBottom},
              ACTION(popup, SpinRewardPopup, Skip));
    AddButton(panel.node, Tone::Amber, "x2", {{190, 110}, {340, 150}, kBottom},
              ACTION(popup, SpinRewardPopup, ClaimX2), "icons/ad");
    return popup;
}

SpinDailyItem& AddSlot(engine::Node& disc, int index, const WheelData::Slot& data,
                       SpinRewardPopup& prizePopup) {
    // Slots share the circle evenly. With 8 slots, index 2 gets 90 degrees, which puts it at (225,
    // 0), right of the middle. The count cannot be zero here, as AddWheel calls this once per
    // slot.
    const float angle = float(index) * 360.f / float(engine::Content<WheelData>().slots.size());
    const float radians = angle * 3.14159265f / 180;
    // Clockwise from the top, so that turning the wheel by the slot's angle brings it under the pointer.
    engine::Node& node =
        AddRect(disc, "Slot" + std::to_string(index),
                {{kPrizeRadius * std::sin(radians), kPrizeRadius * std::cos(radians)}, {170, 220}});
    // Positive rotation runs counterclockwise, so the minus sign turns each slot's top outward,
    // and the prize stands upright once it reaches the pointer.
    node.SetLocalRotation(-angle);
    auto& slot = node.Add<SpinDailyItem>();
    slot.type = data.type;
    slot.count = data.count;
    slot.rate = data.rate;
    slot.rewardPopup = prizePopup;
    slot.itemImage = AddIcon(node, "", {{0, 30}, engine::Vec2(kPrizeIcon)});
    slot.itemImage->sprite = data.icon;
    slot.priceText = AddLabel(node, "", {{0, -62}, {170, 60}}, Outlined(kBodyText));
    return slot;
}

}  // namespace

DailySpinPopup& AddWheel(HomeScreen& home) {
    auto& popup = home.popups.AddChild("DailySpinPopup").Add<DailySpinPopup>();
    const engine::Vec2 size{980, 1420};
    const Panel panel = DressPopup(popup, "Lucky Wheel", {{0, HomeScreen::kPopupLift}, size});
    SpinRewardPopup& prizePopup = AddPrizePopup(home);

    engine::Node& wheel = AddRect(panel.node, "Wheel", {{0, kWheelY}, engine::Vec2(kRim)});
    // Later siblings draw over earlier ones, so the order here is the layering: glow behind the
    // disc, then rim, hub, frame and pointer on top.
    AddImage(wheel, "ui/glow", {{0, 0}, engine::Vec2(kRim + 120)}).color = kAmber.WithAlpha(0.5f);
    engine::Image& disc = AddImage(wheel, "wheel/disc", {{0, 0}, engine::Vec2(kDisc)});
    auto& spin = disc.GetNode().Add<DailySpin>();
    const WheelData& data = engine::Content<WheelData>();
    spin.animationCurves = data.curves;
    // Slots are added in data order, so an index into `prize` matches the same index in
    // `data.slots` and the angle worked out from it.
    for (int i = 0; i < int(data.slots.size()); ++i)
        spin.prize.emplace_back(AddSlot(disc.GetNode(), i, data.slots[i], prizePopup));
    AddImage(wheel, "wheel/rim", {{0, 0}, engine::Vec2(kRim)});
    AddImage(wheel, "wheel/hub", {{0, 0}, engine::Vec2(180 * kWheelScale)});
    // The won slot always rests at the top, under the pointer.
    engine::Image& frame = AddIcon(wheel, "fx/ring", {{0, kPrizeRadius + 10}, engine::Vec2(250)});
    frame.color = kWhite.WithAlpha(0.9f);
    spin.sellectFrame = frame.GetNode();
    AddImage(wheel, "wheel/pointer", {{0, kPointerAbove}, {120 * kWheelScale, 160 * kWheelScale}});
    popup.spin = spin;

    StyledButton button = AddButton(panel.node, Tone::Green, "FREE SPIN", {{0, 200}, {560, 160}, kBottom},
                                    ACTION(popup, DailySpinPopup, Spin));
    // The swapper changes the sprite of the button's own face, so the button keeps its place and
    // action in both states.
    auto& swapper = button.node.Add<engine::SpriteSwapper>();
    swapper.enabledSprite = Art("ui/button_green");
    swapper.disabledSprite = Art("ui/button_amber");
    swapper.image = button.face;
    popup.dailyBtn = swapper;
    popup.spinText = button.label;
    popup.adsIcon = AddIcon(button.node, "icons/ad", {{-200, 8}, engine::Vec2(90)}).GetNode();
    // The clock belongs to the label, so that it goes when the countdown is hidden.
    popup.countText = AddLabel(panel.node, "", {{30, 90}, {300, 64}, kBottom}, Ink(kBodyText));
    AddIcon(popup.countText->GetNode(), "icons/clock", {{-190, 0}, engine::Vec2(64)});

    StyledButton close = AddCloseButton(panel.node, ACTION(popup, DailySpinPopup, ClosePopup));
    popup.closeBtn = close.node.Get<engine::RectTransform>();
    return popup;
}

}  // namespace scenes
